#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace server {

/// Why a request is turned down, with the HTTP status to answer.
struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& why) : runtime_error(why), status(status) {}

  int status;
};

/// A form from the game, checked.
struct Submission {
  using Fields = std::map<std::string, std::string>;

  /// Throws a Refusal unless the form is whole and its check matches the salt.
  Submission(const Fields& fields, const std::string& salt);

  std::string player;  ///< The account, or else the device. It never leaves the server.
  std::string userId;
  std::string userName;
  std::string save;
  int levelMax = 0;
  int gems = 0;
  int stars = 0;
  int indexAva = 0;
  std::string avatar;                 ///< As JSON.
  std::map<std::string, int> counts;  ///< By kind of tournament.
};

}  // namespace server
