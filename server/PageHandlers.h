#pragma once

#include <optional>
#include <string>

namespace httplib {
class Server;
}
class DownloadTree;

// The web pages under "html/Game/": news, help, FAQ, the legal pages, contact, licences and the
// event ranking, each a fixed Japanese page. Only the listed paths exist; nothing is read from
// the disk for a page. Their pictures are files of the download tree, which pages fetch by GET.
namespace pages {

// The HTML of the page at `path` (below "html/Game/"), none for an unknown path.
std::optional<std::string> GamePage(const std::string& path);

// The pages by GET and by form POST below `prefix`/html/Game/, and the download tree's pictures
// (PNG only) by GET below `prefix`/res/.
void RegisterRoutes(httplib::Server& http, const std::string& prefix, const DownloadTree& downloads);

}  // namespace pages
