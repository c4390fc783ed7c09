#pragma once

#include "tirsel/site.hpp"
