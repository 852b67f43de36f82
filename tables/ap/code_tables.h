// The small payables tables: vendor contacts, vendor ledger codes, vendor groups, the two
// tax-authority statements kept per vendor and year, and the publishers of the book trade.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

// Keyed by vendor and contact number together, so the same number may recur under different
// vendors.
class TTableAPContact : public TBoundTable<APContactObject> {
 public:
  TTableAPContact();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPContact"; }
};

// Holds the accounts for a vendor ledger code; the department field is hidden and not required
// while dimension 1 is not shown.
class TTableAPLedgerCodes : public TBoundTable<APLedgerCodesObject> {
 public:
  TTableAPLedgerCodes();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPLedgerCodes"; }
};

// Needs no lookups on its fields, so it only adds the check that the group id is filled in.
class TTableAPGroup : public TBoundTable<APGroupObject> {
 public:
  TTableAPGroup();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableAPGroup"; }
};

// Validate requires a four-digit year and an existing vendor.
class TTableAPRSK201 : public TBoundTable<APRSK201Object> {
 public:
  TTableAPRSK201();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPRSK201"; }
};

// Adds vendor and post code lookups but no Validate of its own, so the base check applies.
class TTableAPRSK2065 : public TBoundTable<APRS2065Object> {
 public:
  TTableAPRSK2065();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPRSK2065"; }
};

// Shares its vendor rule with the statement that has a year check, under its own message ids.
class TTableAPPublisher : public TBoundTable<APPublisherObject> {
 public:
  TTableAPPublisher();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPPublisher"; }
};

}  // namespace brennic
