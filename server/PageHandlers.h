#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace httplib {
class Server;
}
class Database;
class DownloadTree;

// The web pages under "html/Game/": news, help, FAQ, the legal pages, contact, licences and the
// event ranking, each a fixed Japanese page. Only the listed paths exist; nothing is read from
// the disk for a page. Their pictures are files of the download tree, which pages fetch by GET.
namespace pages {

// A whole page in the pages' own style around `body` (HTML as given).
std::string PageHtml(const std::string& title, const std::string& body);

// The HTML of the page at `path` (below "html/Game/"), none for an unknown path.
std::optional<std::string> GamePage(const std::string& path);

// The pages by GET and by form POST below `prefix`/html/Game/, and the download tree's pictures
// (PNG only) by GET below `prefix`/res/.
void RegisterRoutes(httplib::Server& http, const std::string& prefix, const DownloadTree& downloads);

// The arena's ranking (POST, the field "UserID") and point reward (GET, "Event", "Point" and
// "Page") pages, read from the stored players and the demo rewards; register before RegisterRoutes.
void RegisterArenaRoutes(httplib::Server& http, const std::string& prefix, Database& db,
                         const std::filesystem::path& devData);

}  // namespace pages
