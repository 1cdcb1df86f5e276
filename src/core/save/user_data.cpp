/*
 * Loads the player's records at the start, holds them in memory and writes them back. `OnCreate`
 * reads the store or builds a default save, after which loading ends through the server request or
 * a short wait. Later writes meet in `WriteRecords`, called directly by `SaveData`, or through a
 * deferred call by `SaveSoon` and a scene switch. Owed rewards are settled before the records are
 * turned into text.
 */
#include "core/save/user_data.h"

#include "core/rewards/owed.h"
#include "core/save/first_run.h"
#include "core/save/record_json.h"
#include "core/save/save_hooks.h"
#include "core/save/save_repair.h"
#include "core/save/store_keys.h"
#include "core/singleton.h"
#include "core/start/loading_bar.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "engine/scene.h"
#include "platform/store.h"

namespace zaffrin {

namespace {

constexpr double kLoadingSeconds = 2;

/// Keeps the text of a record that cannot be read, so that it can still be rescued by hand.
void SetAside(const std::string& key, const std::string& text) {
  engine::LogError("The save record {} is {}, and is built anew", key, text.empty() ? "missing" : "damaged");
  if (!text.empty()) platform::Store().SetString(key + ".damaged", text);
}

}  // namespace

ENGINE_DESCRIBE(UserData) {}

void UserData::OnCreate() {
  if (!KeepForRun(instance, this)) return;
  max_index_world = static_cast<int>(Tables().listBaseDataWorldMap.size());

  // The flag alone is not enough: if all four records are empty, `LoadDataFromDevice` returns
  // false and a default save is built as on a first run.
  if (platform::Store().GetInt(kFirstLoadKey) != 0 && LoadDataFromDevice()) {
    Init(publicData.selectworld);
    CheckUpdateDataFromServer();
  } else {
    Replace(LoadDefautDataUser());
    platform::Store().SetInt(kFirstLoadKey, 1);
    FinishLoadingSoon();
  }
  if (CahngeTimeScale::instance) CahngeTimeScale::instance->RunLoading();
}

bool UserData::LoadDataFromDevice() {
  bool stored = false;
  ForEachStoredRecord([&](const char* key) { stored |= !platform::Store().GetString(key).empty(); });
  if (!stored) return false;

  const SaveDataUser fresh = LoadDefautDataUser();
  AbsentMembers absent;
  ForEachStoredRecord(
      [&](const char* key, auto& record, const auto& fallback) {
        const std::string text = platform::Store().GetString(key);
        // Each record is judged alone, so a damaged one falls back to its default while the
        // readable ones are kept.
        if (FromJson(text, record, &absent)) return;
        SetAside(key, text);
        record = fallback;
      },
      *this, fresh);
  // Waits for all four records, because the update derives some player fields from the event data.
  BringUpToDate(*this, absent);
  return true;
}

void UserData::CheckUpdateDataFromServer() {
  const bool signed_in = !publicData.userID.empty() || !publicData.idApple.empty();
  if (signed_in && CloudSave::link) {
    CloudSave::link->pushDataUserStartGame();
  } else {
    FinishLoadingSoon();
  }
}

void UserData::FinishLoadingSoon() {
  CallAfter(kLoadingSeconds, [] { BaseDataAll::DelayCreatDataUpgrade(true); });
}

void UserData::ShowSPl() {
  if (CahngeTimeScale::instance) CahngeTimeScale::instance->Finish();
}

void UserData::Replace(SaveDataUser save) {
  // The cast assigns just the four records and leaves the component's own state as it is; `Init`
  // then rebuilds the working forms from them.
  static_cast<SaveDataUser&>(*this) = std::move(save);
  ++replaced;
  Init(publicData.selectworld);
}

void UserData::SaveData() {
  WriteRecords();
  if (engine::SceneName() != StringData::SplashScene && CloudSave::link) CloudSave::link->WriteNewUser();
}

void UserData::WriteRecords() {
  SettleOwedRewards();
  ForEachStoredRecord([](const char* key, const auto& record) { platform::Store().SetString(key, ToJson(record)); },
                      *this);
  platform::Store().Flush();
}

void UserData::SaveSoon() {
  constexpr char kName[] = "save soon";
  // Paying what is owed credits it, which asks again.
  const auto write = [this] {
    if (!AnyRewardOwed()) WriteRecords();
  };
  // Further calls in the same step find the write pending and add none. The records become text
  // when it runs, so it includes their changes too.
  if (!IsCallPending(kName)) CallAfter(0, write, kName, engine::Clock::kReal);
}

void UserData::OnPause(bool paused) {
  if (paused) SaveData();
}

void UserData::OnQuit() { SaveData(); }

void UserData::OnSceneLeave() {
  SettleOwedRewards();
  // A step later, so that the save includes whatever the old scene settles on its way out.
  const auto write = [this] { WriteRecords(); };
  CallAfter(0, write, {}, engine::Clock::kReal);
}

}  // namespace zaffrin
