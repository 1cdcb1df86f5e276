/*
 * Runs SQL on one SQLite connection and turns the rows into JSON. Query prepares, binds, steps and
 * collects, and Check turns a failure into an exception with the connection's latest message.
 */
#include "server/database.h"

#include <sqlite3.h>

namespace server {

Database::Database(const std::string& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
  // Taken over before the check, since SQLite usually gives a handle even when opening fails: it
  // has to be closed, and Check reads the message from it.
  handle_.reset(opened);
  Check(status == SQLITE_OK);
}

Json Database::Query(const char* sql, std::initializer_list<Json> values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
  // Finalises the statement on the way out, also when something below throws.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalise(statement, sqlite3_finalize);
  for (int index = 0; const Json& value : values) {
    if (const auto* text = value.get_ptr<const std::string*>()) {
      // SQLite counts parameters from 1. SQLITE_STATIC makes no copy of the text, which is fine as
      // `values` outlives the statement.
      sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_int(statement, ++index, value.get<int>());
    }
  }

  Json rows = Json::array();
  int status;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      Json& cell = row[sqlite3_column_name(statement, column)];
      if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
        cell = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      } else {
        // A NULL ends up here as well, and reads as 0.
        cell = sqlite3_column_int(statement, column);
      }
    }
  }
  Check(status == SQLITE_DONE);
  return rows;
}

void Database::Check(bool succeeded) const {
  if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

}  // namespace server
