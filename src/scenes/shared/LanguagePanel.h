#pragma once

#include "services/device/LanguageSelector.h"

namespace zephrun {

/// The settings page's language panel with its own dimmer; hidden until its object is activated.
LanguageSelector& languagePanel(Object& page);

}  // namespace zephrun
