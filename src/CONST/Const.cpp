/*
 * Fills the strings that Const.h declares extern from the build's settings, so their users need
 * not include BuildSettings.h.
 */
#include "CONST/Const.h"

#include "BuildSettings.h"

namespace CONST::_text {

const QString VERSION = BuildSettings::Version;
const QString COPYRIGHT = BuildSettings::Copyright;
const QString URL1 = BuildSettings::SiteLabel;
const QString URL2 = BuildSettings::SiteUrl;
const QString REVIEW_URL = BuildSettings::ReviewUrl;
const QString AD_UNIT_PHONE = BuildSettings::AdUnitPhone;
const QString AD_UNIT_TABLET = BuildSettings::AdUnitTablet;

} // namespace CONST::_text
