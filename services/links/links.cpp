#include "services/links/links.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"

namespace lt {
namespace {

void open_link(const std::string& url) {
    engine().device().open_url(url);
}

void close_dialogs() {
    World& w = engine().world();
    for (Entity* d : w.all("dlg")) w.perform(d, Event::user(0));
}

// Links the child's parent leaves the game by: the rating is not asked again afterwards.
void open_and_mark_rated(const std::string& url) {
    close_dialogs();
    open_link(url);
    g().setting.set("rate", 1);
    g().setting.save();
}

}  // namespace

std::string store_link() {
    Device& d = engine().device();
    if (d.is_ios()) return LT_STORE_PAGE_IOS;
    return "market://details?id=" + d.package_name();
}

std::string mail_link() {
    return std::string("mailto:") + LT_SUPPORT_MAIL;
}

std::string privacy_link() {
    return engine().device().is_ios() ? LT_PRIVACY_PAGE_IOS : LT_PRIVACY_PAGE;
}

std::string terms_link() {
    return engine().device().is_ios() ? LT_TERMS_PAGE_IOS : LT_TERMS_PAGE;
}

void rate() {
    open_and_mark_rated(store_link());
}

void feedback() {
    open_and_mark_rated(mail_link());
}

void privacy() {
    dlog("PRIVACY");
    open_link(privacy_link());
}

void terms() {
    dlog("TERMS");
    open_link(terms_link());
}

void show_rateus() {
    Device& d = engine().device();
    if (d.is_android() || d.is_ios())
        d.request_review();
    else
        call_hook(hooks().ins_dlg, "ins_dlg", std::string("rate_us"), false);
}

}  // namespace lt
