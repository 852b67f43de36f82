// The upgrade driver: brings one open company from its stored data sub-version up to
// CurrentDataVersion, running the repairs, the synchronisation and every pending migration step.
#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

namespace brennic {

class TUpgradeCompany;
struct TUpgradeHandlers;
struct TStepEntry;

// Persistent ids of the version rows (company control numbers) and of the release stamp.
constexpr int32_t kDataVersionId = 6;         // "GE-DATAVERSION"
constexpr int32_t kDataSubVersionId = 64;     // "GE-DATAVERSIONCONTROL"
constexpr int32_t kReleaseStampId = 0x7000;   // system control value "VQ-VERSION"
constexpr int32_t kOldestDataVersion = 23;

int32_t CurrentDataVersion();  // 505
// The versions whose steps need no table synchronisation.
bool IsNoSyncVersion(int32_t version);

// Raises on every refusal or failure; a failure in version i leaves i - 1 stored. The second
// form runs another step table (the first runs StepCatalogue()).
void RunDataUpdate(TUpgradeCompany& database, bool doRecoveryCheck, const TUpgradeHandlers& handlers);
void RunDataUpdate(TUpgradeCompany& database, bool doRecoveryCheck, const TUpgradeHandlers& handlers,
                   std::span<const TStepEntry> steps);

// The set-version mode: stores subVersion as the data sub-version while holding the company lock,
// so that it never writes beside a running upgrade.
void StoreSubVersionLocked(TUpgradeCompany& database, int32_t subVersion);

}  // namespace brennic
