#pragma once
// Values the program is built with, kept in one place.

namespace Settings {

// The maker's support mail address (About window's mail link).
inline constexpr const char* kSupportMail = "support@vedavidirezari.example";
// The product's web page (About window's web link, the help guide's link,
// the system-check message).
inline constexpr const char* kProductWebPage = "https://vedavidirezari.example/multiplication/";
// The product's home page (the text the help guide's link shows).
inline constexpr const char* kProductHomePage = "https://vedavidirezari.example/";
// The maker's web address, printed at the foot of the certificate.
inline constexpr const char* kMakerWebAddress = "www.vedavidirezari.example";

} // namespace Settings
