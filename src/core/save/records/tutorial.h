#pragma once

#include "core/save/records/saved_fields.h"

namespace zaffrin {

/// The progress of each lesson and one-time hint: 0 until it has been shown.
struct Tutorial {
  int firstlike = 0;
  int opencakecup = 0;
  int tutorial = 0;         ///< The first lessons. While 0, Play starts level 1 instead of the map.
  int choilientiep = 0;     ///< Levels played in a row.
  int thualientiep = 0;     ///< Levels lost in a row.
  int recomendUpgrade = 0;  ///< Counts towards the next advice to upgrade.
  int fisrtturupgradelose = 0;
  int firstlogin = 0;
  int tutx2coin = 0;
  int tutorialevent1 = 0;
  int firstleveltime = 0;
  int tut_candy = 0;
  int tut_cupcake = 0;
  int tut_combo = 0;
  int tutorial2 = 0;
  int countnotfire = 0;  ///< Times the trash hint was shown, at most 3.
  int tutorialfire = 0;
  int firsttrashscenes = 0;
  int firstangryscenes = 0;
  int firstfirescenes = 0;
  int firstpause = 0;
  int tutoriallevel5 = 0;
  int welcomeRome = 0;   ///< Only old saves set it.
  int welcomeTokyo = 0;  ///< Only old saves set it.
  int tut_slotmachine = 0;
  int show_popup_motherday = 0;
  int turotiralboost0 = 0;
  int turotiralboost1 = 0;
  int turotiralboost2 = 0;
  int turotiralboost3 = 0;
  int turotiralboost4 = 0;
  int TutShopCustomer = 0;
  int firstopenshop = 0;
  int Firstuseitem = 0;
  int Firstuseitemx2 = 0;
  int Firstuseitemcombo = 0;
  int Firstuseitemauto = 0;
  int Firstuseiteminstant = 0;
  int openRes2 = 0;
  int end_ads_gem_7 = 0;
  int firstkey1 = 0;
  int firstkey2 = 0;
  int firsttimeendgame0 = 0;
  int firsttimeendgame1 = 0;
  int firsttimeendgame2 = 0;

  SAVED_FIELDS(firstlike, opencakecup, tutorial, choilientiep, thualientiep, recomendUpgrade, fisrtturupgradelose,
               firstlogin, tutx2coin, tutorialevent1, firstleveltime, tut_candy, tut_cupcake, tut_combo, tutorial2,
               countnotfire, tutorialfire, firsttrashscenes, firstangryscenes, firstfirescenes, firstpause,
               tutoriallevel5, welcomeRome, welcomeTokyo, tut_slotmachine, show_popup_motherday, turotiralboost0,
               turotiralboost1, turotiralboost2, turotiralboost3, turotiralboost4, TutShopCustomer, firstopenshop,
               Firstuseitem, Firstuseitemx2, Firstuseitemcombo, Firstuseitemauto, Firstuseiteminstant, openRes2,
               end_ads_gem_7, firstkey1, firstkey2, firsttimeendgame0, firsttimeendgame1, firsttimeendgame2)
};

}  // namespace zaffrin
