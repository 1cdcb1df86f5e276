#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

struct sqlite3;

namespace server {

using Json = nlohmann::ordered_json;

/// An SQLite database whose rows come back as JSON objects. Every failure throws std::runtime_error.
class Database {
 public:
  /// An empty name keeps it in memory.
  explicit Database(const std::string& file);

  /// Runs one statement, with a text or an integer for each of its "?".
  Json Query(const char* sql, std::initializer_list<Json> values = {});

 private:
  void Check(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace server
