// The application's fixed addresses: where feedback goes, the Store listing, the web site and the
// audio server. One place, so that a deployment changes them here.
#pragma once

#include <string_view>

#include "tirsel/site.hpp"

namespace Sonavel::fixed {

inline constexpr std::string_view feedbackAddress = "feedback@sonavel.example";
// Twelve capital letters and digits, as the Store's product ids are.
inline constexpr std::string_view storeProductId = "9SNVL0PLAYER";
inline constexpr std::string_view webSiteAddress = "https://" TIRSEL_SITE_ADDRESS;
// The audio server's host when the command line names none: the local demo server.
inline constexpr std::string_view defaultAudioHost = "localhost";

}  // namespace Sonavel::fixed
