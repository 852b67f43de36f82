// Whether the company uses its ledger dimensions, remembered in the visible map of the database
// cache until the next log-on.
#include "companydb/database_cache.h"
#include "companydb/default_database.h"

namespace brennic {
namespace {

constexpr int32_t kGeDim1 = 2;  // control number "GE-DIM1"; also the visible-map number
constexpr int32_t kGeDim2 = 3;  // "GE-DIM2"
constexpr int32_t kGeDim3 = 4;  // "GE-DIM3"
constexpr int32_t kGLSveit = 16400;  // municipal accounting
constexpr int32_t kGLSveitMultiCustLedgerCodes = 16408;  // "GL-SVEITMULTICUSTLEDGERCODES"
constexpr int32_t kUseJournalsInMemberSystem = 24815;  // "OR-USEJOURNALSINMEMBERSYSTEM"

}  // namespace

bool TvqDefaultDatabase::DimensionVisible(int32_t switchNumber,
                                          const std::function<bool()>& compute) {
  if (Company().empty()) return false;
  bool visible = false;
  if (DatabaseCache().GetVisibleMap(switchNumber, visible)) return visible;
  visible = compute();
  DatabaseCache().PutVisibleMap(switchNumber, visible);
  return visible;
}

bool TvqDefaultDatabase::Dim1Visible() {
  return DimensionVisible(kGeDim1, [this] { return GetGeCtrlNumber(kGeDim1) != 0; });
}

bool TvqDefaultDatabase::Dim2Visible() {
  return DimensionVisible(kGeDim2, [this] { return GetGeCtrlNumber(kGeDim2) != 0; });
}

bool TvqDefaultDatabase::Dim3Visible() {
  return DimensionVisible(kGeDim3,
                          [this] { return Dim3isFundcode() || GetGeCtrlNumber(kGeDim3) != 0; });
}

bool TvqDefaultDatabase::Dim3isFundcode() {
  return GetGeCtrlNumber(kUseJournalsInMemberSystem) == 1;
}

bool TvqDefaultDatabase::GLSveitVisible() {
  return !Company().empty() && GetGeCtrlNumber(kGLSveit) == 1;
}

bool TvqDefaultDatabase::GLSveitMultiCustLedgerCodes() {
  return GLSveitVisible() && GetGeCtrlNumber(kGLSveitMultiCustLedgerCodes) == 1;
}

}  // namespace brennic
