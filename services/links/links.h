#pragma once
// The outbound links: the store page, the support mail and the two legal pages. Their addresses
// are build settings (services/CMakeLists.txt); on Android and desktop the store page is the
// "market://" link of the running package. A link goes to the platform's URL opener and never
// reports back whether anything opened.

#include <string>

namespace lt {

// The addresses of this build for the running system.
std::string store_link();
std::string mail_link();
std::string privacy_link();
std::string terms_link();

// Closes every open dialog quietly, opens the store page and marks "rate" in "setting.map".
void rate();
// The same with the support mail.
void feedback();
void privacy();
void terms();

// Asks for a rating: the system's review prompt on phones, the "rate_us" dialog elsewhere.
void show_rateus();

}  // namespace lt
