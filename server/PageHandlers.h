#pragma once

#include <optional>
#include <string>

// The web pages under "html/Game/": news, help, FAQ, the legal pages and contact, each a short
// fixed page. Only the listed paths exist; nothing is read from the disk for a page.
namespace pages {

// The HTML of the page at `path` (below "html/Game/"), none for an unknown path.
std::optional<std::string> GamePage(const std::string& path);

}  // namespace pages
