#include "net/ServerCheck.h"

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"

std::string ServerCheck::GetVerUpText() {
    return engine::Format(TextManager::GetText(AllText::NetError_Version),
                          TextManager::GetText(AllText::CommonStoreName_Android));
}
