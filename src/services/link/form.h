#pragma once

#include "platform/http.h"

namespace zaffrin {

/// Whether the settings name a web server.
bool HasServer();
/// The address that every form is posted to.
std::string ServerEndpoint();
/// The one form that the server takes: who the player is, their scores and their whole save. The first one made also
/// writes the device's id into the save.
platform::FormFields DataPush();

}  // namespace zaffrin
