// What a donation supporter has agreed to, each row under the supporter's number
// (SupporterIdNumber, index 1): gift-aid declarations, standing-order mandates, payment cards and
// pledged gifts. Their rows are deleted without checks, also with the supporter.
//
// The card table keeps the card's full number, name and security code in the data file, as the
// suite's other programs read them; nothing here logs, traces or quotes those values.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableDoGADS : public TBoundTable<DoGADObject> {
 public:
  TTableDoGADS();
  // Writes the supporter's full name into the row, even when a later step refuses it.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableDoGADS"; }
};

class TTableDoSOMandate : public TBoundTable<DoSOMandateObject> {
 public:
  TTableDoSOMandate();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableDoSOMandate"; }
};

class TTableDoCreditCard : public TBoundTable<DoCreditCardObject> {
 public:
  TTableDoCreditCard();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableDoCreditCard"; }
};

class TTableDoPledge : public TBoundTable<DoPledgeObject> {
 public:
  TTableDoPledge();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableDoPledge"; }
};

}  // namespace brennic
