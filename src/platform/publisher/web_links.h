#pragma once

#include <string>

namespace zarv {

/// Opens web pages for the player.
class WebLinks {
public:
    virtual ~WebLinks() = default;

    /// Inside the game, where the publisher offers a view for it.
    virtual void OpenInWebView(const std::string& url) = 0;
    virtual void OpenInBrowser(const std::string& url) = 0;
};

/// Hands the address to the desktop's opener as one argument, never through a shell: a web address, or a page that
/// the game ships in its content. The desktop has no view inside the game, so both open the browser.
class LocalWebLinks final : public WebLinks {
public:
    void OpenInWebView(const std::string& url) override { OpenInBrowser(url); }
    void OpenInBrowser(const std::string& url) override;
};

}  // namespace zarv
