#include "platform/store.h"
#include "services/services_test.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using TuningTest = GameTest;

TEST_F(TuningTest, SoundValuesAreTakenAndKeptForARunWithoutTheSource) {
  const ScratchFolder folder;
  const auto file = folder.path() / "tuning.json";
  ASSERT_FALSE(platform::WriteFile(file, R"({
    "count_video": 2.9, "counts_ads_force": "7", "spend": true, "test_icon_free_gem": "new", "count_ads": 9,
    "time_cooldown_stamina": 0, "count_ticket_gem": -1, "count_max_customer": 7, "ads_interval": "soon",
    "level_ads_force": 1e30, "count_free_spin": "nan", "enableEvent": null})"));
  Launch({.settings = {{"tuning.source", file}}, .store = {{"count_max_customer", "99"}}});

  for (const char* run : {"fetched", "cached"}) {
    SCOPED_TRACE(run);
    const TuningValues& values = *RemoteConfigController::instance;
    EXPECT_EQ(values.count_ads, 2);
    EXPECT_EQ(values.count_ads_force, 7);
    EXPECT_EQ(values.spend, "true");
    EXPECT_EQ(values.test_icon_free_gem, "new");
    for (const auto kept :
         {&TuningValues::time_cooldown_stamina, &TuningValues::count_ticket_gem, &TuningValues::count_max_customer,
          &TuningValues::ads_interval, &TuningValues::level_ads_force, &TuningValues::count_free_spin,
          &TuningValues::enableEvent}) {
      EXPECT_EQ(values.*kept, TuningValues().*kept);
    }
    EXPECT_EQ(platform::Store().GetInt("count_ads_force"), 7);
    std::filesystem::remove(file);
    Restart();
  }
}

TEST_F(TuningTest, AnAdKeyFromTheSettingsIsUsedButNeverKeptInTheDataFolder) {
  const ScratchFolder folder;
  const auto file = folder.path() / "tuning.json";
  const auto keptInDataFolder = [](std::string_view key) {
    platform::Store().Flush();
    std::string kept;
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataDir())) {
      kept += platform::ReadFile(entry).value_or("");
    }
    return kept.find(key) != kept.npos;
  };
  const DriverOptions options{.settings = {{"ads.second_network_key", "5ec0de42"}, {"tuning.source", file}}};
  for (const auto& [fetched, key] : {std::pair{"{}", "5ec0de42"}, {R"({"id_iron": "0a1b2c3d"})", "0a1b2c3d"}}) {
    SCOPED_TRACE(fetched);
    ASSERT_FALSE(platform::WriteFile(file, fetched));
    Launch(options);
    for (const char* run : {"fetched", "cached"}) {
      EXPECT_EQ(RemoteConfigController::instance->id_iron, key) << run;
      std::filesystem::remove(file);
      Restart();
    }
    EXPECT_FALSE(keptInDataFolder("5ec0de42"));
  }
}

}  // namespace
}  // namespace zaffrin
