#pragma once

namespace Sonavel {

// Makes the page markup and the slideshow's pictures package files ("ms-appx:///MainPage.xaml",
// "ms-appx:///images/1.jpg" ...), compiled into the program.
void registerPackageFiles();

}  // namespace Sonavel
