// The application object: starts the player page on launch and on every activation, and holds the
// application-wide values that the page's feedback, rating and loading use.
#pragma once

#include <string>
#include <vector>

#include "fixed_values.hpp"

namespace Sonavel {

struct LaunchActivatedEventArgs {
  std::vector<std::string> Arguments;
};
struct IActivatedEventArgs {};

class App final {
 public:
  static inline std::string emailAddress{fixed::feedbackAddress};
  static inline std::string storeLink{fixed::storeProductId};
  // True on a console ("Windows.Xbox" device family), recorded on every launch and activation.
  static inline bool isXBox = false;
  // The host of the audio server the chapters stream from.
  static inline std::string audioHost{fixed::defaultAudioHost};

  App();
  void OnLaunched(const LaunchActivatedEventArgs& args);
  void OnActivated(const IActivatedEventArgs& args);

 private:
  void onLaunched();

  bool _contentLoaded = false;
};

}  // namespace Sonavel
