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

}  // namespace
}  // namespace zaffrin
