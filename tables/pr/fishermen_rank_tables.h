// The fishermen ranks (PRRANKS.DAT, index 2 on Code) and the wage scales with their rates per
// rank (PRKAUPS.DAT).
#pragma once

#include <array>

#include "db/table/table.h"

namespace brennic {

class PrFishermenRanksObject;
class PRKaupSkraObject;

// The rank columns of a wage scale come in groups of ten, one field per rank: the group's prefix
// followed by each suffix in this order ("KauptryggingSkipstjori" ... "KauptryggingHaseti").
inline constexpr std::array<const char16_t*, 10> kWageScaleRankSuffixes = {
    u"Skipstjori", u"Styrimadur1", u"Yfirvelstjori", u"Velstjori1", u"Velstjori2",
    u"Styrimadur2", u"Matsveinn",  u"Netamadur",     u"Batsmadur",  u"Haseti"};
// The groups' prefixes in record order.
inline constexpr std::array<const char16_t*, 6> kWageScaleRankGroups = {
    u"Kauptrygging", u"ClothingCost",  u"StarfsaldurAlag2",
    u"StarfsaldurAlag3", u"SingleTripPay", u"SteadyPay"};

class TTablePRFishermenRanks : public TvqTable {
 public:
  TTablePRFishermenRanks();
  PrFishermenRanksObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  // A new rank takes its catch share as a part ("Hlutur").
  void DoOnNewRecord() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePRFishermenRanks"; }

 private:
  PrFishermenRanksObject* fObj = nullptr;
};

class TTablePrKaupSkra : public TvqTable {
 public:
  TTablePrKaupSkra();
  PRKaupSkraObject* Obj() const { return fObj; }
  // Checks the identifier only, and only while several wage scales are in use.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrKaupSkra"; }

 private:
  PRKaupSkraObject* fObj = nullptr;
};

}  // namespace brennic
