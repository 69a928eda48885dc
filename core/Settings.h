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

// The letter-and-digit pairing that scrambles the score report, shared with
// the score-collecting companion, which must use the same table. The
// character at each place of `plain` and the one at the same place of
// `partner` form a pair, and each stands for the other: 13 pairs of
// lower-case letters, 13 of upper-case letters and 5 of digits, no
// character paired with itself. Every other character is left as it is.
struct CharacterPairing {
    const char* plain;
    const char* partner;
};
inline constexpr CharacterPairing kReportPairing{
    "abcdefghijklmnopqrstuvwxyz" "ABCDEFGHIJKLMNOPQRSTUVWXYZ" "0123456789",
    "toykglewjidfzrbuxnvapshqcm" "GISORLANBVTFQHDWMECKZJPYXU" "5649201873",
};

} // namespace Settings
