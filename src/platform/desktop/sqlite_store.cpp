/*
 * Keeps the game's saved values in memory and writes changes to one SQLite table. Open reads the
 * table into a map, getters and setters then work on that map alone, and setters note the changed
 * keys. Flush writes just those keys in one transaction. OpenSqliteStore moves a damaged file out
 * of the way and begins a new one, but reports other failures to its caller.
 */
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <variant>

#include "platform/desktop/services.h"

namespace platform {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// The store as one SQLite table, read whole when it opens.
class SqliteStore final : public KeyValueStore {
 public:
  // After a failed Open nothing has changed, so this Flush returns without touching the database.
  ~SqliteStore() override { Flush(); }

  bool Open(const std::filesystem::path& file, bool durable) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands back a handle even when opening fails. It is kept because Problem and
    // Damaged read the error from it.
    database_.reset(opened);
    // With a write-ahead log a flush survives a kill whole or not at all, without waiting for the disk in mid-frame.
    return status == SQLITE_OK && Run(durable ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF") &&
           Run("PRAGMA journal_mode = WAL") &&
           Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)") && ReadAll();
  }

  std::string Problem() const {
    // This comes first because ReadAll refuses a read-only store after a successful read, when
    // SQLite has no error to tell.
    if (sqlite3_db_readonly(database_.get(), "main") == 1) return "it is read-only";
    const std::string message = sqlite3_errmsg(database_.get());
    const int system = sqlite3_system_errno(database_.get());
    return system == 0 ? message : fmt::format("{}: {}", message, std::strerror(system));
  }

  /// Whether the file is there but holds no sound store, as opposed to one that cannot be reached.
  bool Damaged() const {
    const int status = sqlite3_errcode(database_.get());
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
  }

  bool HasKey(std::string_view key) const override { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback) const override { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return Get(key, std::string(fallback));
  }

  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }

  void DeleteKey(std::string_view key) override {
    // A key that is in `changed_` but no longer in `values_` is how Write recognises a deletion.
    // Deleting an unknown key leaves nothing to save.
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
  }

  bool Flush() override {
    if (changed_.empty()) return true;
    const auto write = [this](const std::string& key) { return Write(key); };
    // IMMEDIATE takes the write lock at the start, so a busy database fails here and not halfway.
    // The changed keys are forgotten only after COMMIT, which is why a failed flush can be
    // repeated.
    if (Run("BEGIN IMMEDIATE") && std::ranges::all_of(changed_, write) && Run("COMMIT")) {
      changed_.clear();
      return true;
    }
    // Problem must be asked before the ROLLBACK, which replaces the handle's last error.
    spdlog::error("Cannot save the game ({}). The last save is kept, and the next save tries again.", Problem());
    Run("ROLLBACK");
    return false;
  }

 private:
  using Value = std::variant<int, float, std::string>;

  // The fallback's type decides what is looked for, and nothing is converted: GetInt on a key that
  // holds a float returns the fallback.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, Value value) {
    // A new entry starts as the int 0, so `added` is needed: without it, setting a new key to 0
    // would look like no change and would not be saved.
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // Values of different types are unequal, so going from the int 1 to the float 1 is saved too.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_.emplace(key);
  }

  bool Run(const char* sql) { return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure the statement stays null, and callers must check for that.
    sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
  }

  bool ReadAll() {
    const Statement statement = Prepare("SELECT key, value FROM entries");
    sqlite3_stmt* row = statement.get();
    if (!row) return false;
    const auto text = [row](int column) {
      // The text is fetched before its length, since the fetch may convert the value. Using the
      // length keeps zero bytes inside a text, and a null column becomes empty text.
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
      return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
    };
    int status;
    while ((status = sqlite3_step(row)) == SQLITE_ROW) {
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: values_[text(0)] = sqlite3_column_int(row, 1); break;
        case SQLITE_FLOAT: values_[text(0)] = static_cast<float>(sqlite3_column_double(row, 1)); break;
        default: values_[text(0)] = text(1);
      }
    }
    // The loop also ends on an error, so only DONE means that the whole table was read. A
    // read-only store is refused now because later saves could not succeed.
    return status == SQLITE_DONE && sqlite3_db_readonly(database_.get(), "main") == 0;
  }

  bool Write(const std::string& key) {
    const auto found = values_.find(key);
    const bool deleted = found == values_.end();
    // The map decides: with no entry left the row is deleted, otherwise it is inserted or replaced
    // whole.
    const Statement statement =
        Prepare(deleted ? "DELETE FROM entries WHERE key = ?" : "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    if (!statement) return false;
    const auto bindText = [&](int index, const std::string& text) {
      // SQLITE_STATIC makes no copy, so the text must stay unchanged until the step below. It
      // belongs to `changed_` or `values_`, and neither changes during a write.
      sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    };
    bindText(1, key);
    if (!deleted) {
      if (const auto* whole = std::get_if<int>(&found->second)) sqlite3_bind_int(statement.get(), 2, *whole);
      if (const auto* real = std::get_if<float>(&found->second)) sqlite3_bind_double(statement.get(), 2, *real);
      if (const auto* text = std::get_if<std::string>(&found->second)) bindText(2, *text);
    }
    return sqlite3_step(statement.get()) == SQLITE_DONE;
  }

  Database database_{nullptr, sqlite3_close};
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, Value, std::less<>> values_;
  // Keys that may differ from the table. A key set many times between flushes is here once, and
  // its latest value is written.
  std::set<std::string> changed_;
};

namespace fs = std::filesystem;

/// Moves a damaged store, with its log, to the first free name beside it, so that it can still be rescued by hand.
std::optional<fs::path> SetAside(const fs::path& file) {
  fs::path aside;
  std::error_code failure;
  // The empty path forces a first round. For "store.sqlite" the names tried are
  // "store.sqlite.damaged", then "store.sqlite.damaged2", and so on.
  for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number) {
    aside = file.string() + (number == 1 ? ".damaged" : fmt::format(".damaged{}", number));
  }
  fs::rename(file, aside, failure);
  if (failure) return std::nullopt;
  for (const char* companion : {"-wal", "-shm"}) {
    // A missing companion is no failure. One left under the old name would lie beside the new
    // store, which uses the same names.
    fs::rename(file.string() + companion, aside.string() + companion, failure);
  }
  return aside;
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenSqliteStore(const fs::path& file, bool durable, std::string& error) {
  auto store = std::make_unique<SqliteStore>();
  if (store->Open(file, durable)) return store;
  if (store->Damaged()) {
    const std::string problem = store->Problem();
    // The problem is copied first because it comes from the handle. Closing comes before the move,
    // so that SQLite no longer has the file open.
    store.reset();
    if (const std::optional<fs::path> aside = SetAside(file)) {
      spdlog::error("The save file {} is damaged ({}). It is kept as {}, and a new save is begun.", file.string(),
                    problem, aside->string());
      store = std::make_unique<SqliteStore>();
      if (store->Open(file, durable)) return store;
    }
  }
  // The store is null here only if the damaged file could not be moved, so there is no handle left
  // to ask.
  error = fmt::format("cannot use the save file {}: {}", file.string(), store ? store->Problem() : "it is damaged");
  return nullptr;
}

}  // namespace platform
