/*
 * Turns the text fields of a form into a Submission, or throws a Refusal with status 400 or 403 at
 * the first check that fails. The constructor tests the time and the digest before it fills any
 * member from the form. Short fields pass through Text, which caps their length; the save is read
 * directly because it may be longer.
 */
#include "server/submission.h"

#include <openssl/crypto.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/md5.h"

namespace server {
namespace {

using nlohmann::json;
using Fields = Submission::Fields;

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr size_t kLongestText = 256;

std::string Text(const Fields& fields, const std::string& name) {
  const auto field = fields.find(name);
  if (field == fields.end()) return {};
  if (field->second.size() > kLongestText) throw Refusal(kBadRequest, name + " is too long");
  return field->second;
}

// The whole text must be a decimal int: "12" passes, while "12a", "+5", an overflowing value and a
// missing or empty field are refused.
int Number(const Fields& fields, const std::string& name) {
  const std::string text = Text(fields, name);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) throw Refusal(kBadRequest, name + " must be a number");
  return number;
}

void CheckDigest(const Fields& fields, const std::string& salt) {
  const std::string expected = platform::Md5(Text(fields, "idUser") + salt + Text(fields, "timeClient"));
  const std::string given = Text(fields, "validateClient");
  // CRYPTO_memcmp reads the same count of bytes from both sides, so the lengths must match first.
  if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
    throw Refusal(kForbidden, "validateClient does not match");
  }
}

std::string PlayerOf(const Fields& fields) {
  for (const std::string name : {"idUser", "idApple", "idDevice"}) {
    // The field name as prefix keeps equal ids of different kinds apart: idDevice "7" gives
    // "idDevice:7", not "idUser:7".
    if (const std::string id = Text(fields, name); !id.empty()) return name + ":" + id;
  }
  throw Refusal(kBadRequest, "the form names no player");
}

std::string SaveOf(const Fields& fields) {
  const auto field = fields.find("dataSaveToServer");
  // With exceptions off, bad JSON yields a discarded value, which contains no record and so is
  // refused below.
  const json save = field == fields.end() ? json() : json::parse(field->second, nullptr, false);
  for (const char* record : {"dataCustomer", "publicData", "eventData", "dailymission"}) {
    if (!save.contains(record) || !save[record].is_object()) throw Refusal(kBadRequest, "the save is not whole");
  }
  return field->second;
}

}  // namespace

Submission::Submission(const Fields& fields, const std::string& salt) {
  Number(fields, "timeClient");
  CheckDigest(fields, salt);
  player = PlayerOf(fields);
  userId = Text(fields, "idUser");
  userName = Text(fields, "userName");
  save = SaveOf(fields);
  levelMax = Number(fields, "levelMax");
  gems = Number(fields, "spendGem");
  stars = Number(fields, "star");
  indexAva = Number(fields, "index_ava");
  // Replaces invalid UTF-8, on which dump would throw by default.
  avatar = json{{"icon", Number(fields, "icon")},
                {"board", Number(fields, "board")},
                {"name", Text(fields, "name")},
                {"type", Text(fields, "type")}}
               .dump(-1, ' ', false, json::error_handler_t::replace);
  for (const char* kind : {"like", "combo5", "dish"}) {
    // A kind not sent gets no entry, which differs from a count of 0.
    if (fields.contains(kind)) counts[kind] = Number(fields, kind);
  }
}

}  // namespace server
