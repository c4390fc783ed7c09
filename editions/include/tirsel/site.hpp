// The web site that the web-page texts of every language group name, and that the player opens. The texts are string
// literals of the text table, so the name and the address are literals too.
#pragma once

#define TIRSEL_SITE_NAME "Sonavel"
#define TIRSEL_SITE_ADDRESS "sonavel.example"
