// Feeds arbitrary bytes to the markup loader as a page's markup. Bad markup must end in a
// MarkupError; anything else that escapes, and any memory or undefined-behaviour fault, is a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/media.hpp"

namespace p = sonavel::platform;
namespace fakes = sonavel::fakes;

namespace {

// Connects ids the way the player page does: each id insists on one element type, and buttons
// get a click handler, so that markup naming the wrong type takes the connector's error path.
class FuzzPage final : public p::Page, public p::IComponentConnector {
 public:
  void Connect(std::int32_t connectionId, const std::shared_ptr<p::Object>& target) override {
    switch (connectionId) {
      case 79: grid = p::as<p::Grid>(target); break;
      case 80: storyboard = p::as<p::Storyboard>(target); break;
      case 82: p::as<p::FadeOutThemeAnimation>(target); break;
      case 83: p::as<p::FadeInThemeAnimation>(target); break;
      case 84: image = p::as<p::Image>(target); break;
      case 86:
      case 94: p::as<p::Button>(target)->Click += p::bind(this, &FuzzPage::clicked); break;
      case 91: comboBox = p::as<p::ComboBox>(target); break;
      case 95: media = p::as<p::MediaElement>(target); break;
      case 96: p::as<p::TextBlock>(target); break;
      default: break;
    }
  }
  void clicked(p::Object&, const p::RoutedEventArgs&) { ++clicks; }

  std::shared_ptr<p::Grid> grid;
  std::shared_ptr<p::Storyboard> storyboard;
  std::shared_ptr<p::Image> image;
  std::shared_ptr<p::ComboBox> comboBox;
  std::shared_ptr<p::MediaElement> media;
  int clicks = 0;
};

constexpr std::string_view kFile = "ms-appx:///Fuzz.xaml";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fakes::VirtualClockDispatcher ui;
  p::ScopedBackends installed{fakes::recordingBackends(ui)};
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  {
    auto page = std::make_shared<FuzzPage>();
    try {
      p::Application::LoadComponentFromText(*page, markup, kFile);
    } catch (const p::MarkupError& error) {
      // The message must name the file, as the user reads it on stderr.
      if (std::string_view(error.what()).substr(0, kFile.size()) != kFile || error.line() < 0) {
        std::fprintf(stderr, "a markup error that names no file or a negative line: %s\n", error.what());
        std::abort();
      }
      return 0;
    }
    // What loaded must be usable: the storyboard runs on the UI dispatcher and its lengths are sane.
    if (page->storyboard) {
      if (page->storyboard->effectiveDuration() < p::Milliseconds{0}) {
        std::fprintf(stderr, "a storyboard loaded with a negative length\n");
        std::abort();
      }
      page->storyboard->Begin();
      ui.advance(p::Milliseconds{100'000});
    }
    if (page->comboBox && page->comboBox->Items().Size() > 0) page->comboBox->SelectedIndex(0);
    ui.runPending();
  }
  ui.runPending();
  return 0;
}
