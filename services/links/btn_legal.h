#pragma once
// The privacy-policy and terms-of-use buttons: their picture is the link's name in the current
// language; a click opens the page, behind the parental gate when the screen holding the button
// asks for it (`first_enter`). Offline, the "no_inet" dialog opens instead, before and after the
// gate.

#include <string>

#include "shell/touch/btn.h"

namespace lt {

class btn_legal : public btn {
    LT_ENTITY(btn_legal, btn)

    bool first_enter = false;  // set by the screen holding it: the page asks the gate first

    void on_user_event(int n) override;

protected:
    // Renders the label of the string table's `key` as the button's own picture.
    void dress(const std::string& key);
    virtual void open_page() {}
};

class btn_privacy : public btn_legal {
    LT_ENTITY(btn_privacy, btn_legal)
    void on_create() override;

protected:
    void open_page() override;
};

class btn_terms : public btn_legal {
    LT_ENTITY(btn_terms, btn_legal)
    void on_create() override;

protected:
    void open_page() override;
};

}  // namespace lt
