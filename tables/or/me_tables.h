// The member-management module's files (all per company in COMPANY): members, group types and
// groups, payment journals with their lines and fund lines and the posted copies of the three,
// funds with their automatic codes and ledger set-up, member points with their rules, allergies.
// The classes hold no rules: they fix the file and id, bind the record definition (whose slots
// are the field references the services read) and right-justify the code fields that are keys.
// The posted classes bind their own definition over the same fields as their parent's.
#pragma once

#include <array>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

// A new member row starts from the table's default record.
class TTableMeMember : public TBoundTable<MEMemberObject> {
 public:
  TTableMeMember();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMeMember"; }
};

class TTableMEGroupType : public TBoundTable<MEGroupTypeObject> {
 public:
  TTableMEGroupType();

 protected:
  String ClassName() const override { return u"_TTableMEGroupType"; }
};

class TTableMEGroupDataHead : public TBoundTable<MEGroupDataHeadObject> {
 public:
  TTableMEGroupDataHead();

 protected:
  String ClassName() const override { return u"_TTableMEGroupDataHead"; }
};

class TTableMEPaymentHead : public TBoundTable<MEPaymentHeadObject> {
 public:
  TTableMEPaymentHead();

 protected:
  TTableMEPaymentHead(const String& fileName, int32_t tableId);
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMEPaymentHead"; }
};

// New lines take the next sequence number on index 0.
class TTableMEPaymentLine : public TBoundTable<MEPaymentLineObject> {
 public:
  TTableMEPaymentLine();

 protected:
  TTableMEPaymentLine(const String& fileName, int32_t tableId);
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMEPaymentLine"; }
};

class TTableMEFund : public TBoundTable<MEFundObject> {
 public:
  TTableMEFund();

 protected:
  String ClassName() const override { return u"_TTableMEFund"; }
};

class TTableMEPaymentExtraLine : public TBoundTable<MEPaymentExtraLineObject> {
 public:
  TTableMEPaymentExtraLine();

 protected:
  TTableMEPaymentExtraLine(const String& fileName, int32_t tableId);
  String ClassName() const override { return u"_TTableMEPaymentExtraLine"; }
};

// Read by the posted remittance journals and the bank-transaction set-up (MEPPHEAD.DAT).
class TTableMEPostedPaymentHead : public TTableMEPaymentHead {
 public:
  TTableMEPostedPaymentHead();
  MEPostedPaymentHeadObject* PostedObj() const { return fPostedObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMEPostedPaymentHead"; }

 private:
  MEPostedPaymentHeadObject* fPostedObj = nullptr;
};

class TTableMEPostedPaymentLine : public TTableMEPaymentLine {
 public:
  TTableMEPostedPaymentLine();
  MEPostedPaymentLineObject* PostedObj() const { return fPostedObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMEPostedPaymentLine"; }

 private:
  MEPostedPaymentLineObject* fPostedObj = nullptr;
};

class TTableMEPostedPaymentExtraLine : public TTableMEPaymentExtraLine {
 public:
  TTableMEPostedPaymentExtraLine();
  MEPostedPaymentExtraLineObject* PostedObj() const { return fPostedObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMEPostedPaymentExtraLine"; }

 private:
  MEPostedPaymentExtraLineObject* fPostedObj = nullptr;
};

// The ledger set-up of the funds has no record definition: the layout is the file's, and the
// class names the twenty fields at positions 11 to 30.
class TTableMEFundsGLJournal : public TvqTable {
 public:
  static constexpr int kFirstNamedField = 11;
  static constexpr int kNamedFields = 20;

  TTableMEFundsGLJournal();
  TvqField* CompanyId() const { return fNamed[0]; }
  TvqField* Account() const { return fNamed[1]; }
  TvqField* SubAccount() const { return fNamed[2]; }
  TvqField* Text() const { return fNamed[3]; }
  TvqField* Reference() const { return fNamed[4]; }
  TvqField* Dim1() const { return fNamed[5]; }
  TvqField* Dim2() const { return fNamed[6]; }
  TvqField* Dim3() const { return fNamed[7]; }
  TvqField* JournalType() const { return fNamed[8]; }
  TvqField* DebCred() const { return fNamed[9]; }
  TvqField* AmountType() const { return fNamed[10]; }
  TvqField* Amount() const { return fNamed[11]; }
  TvqField* SSNumber() const { return fNamed[12]; }
  TvqField* BankCode() const { return fNamed[13]; }
  TvqField* BankAccount() const { return fNamed[14]; }
  TvqField* BankAccType() const { return fNamed[15]; }
  TvqField* BankAccGroup() const { return fNamed[16]; }
  TvqField* ARGroupId() const { return fNamed[17]; }
  TvqField* SetupType() const { return fNamed[18]; }
  TvqField* CalcCode() const { return fNamed[19]; }

 protected:
  // Raises when the file's layout has fewer fields than the class names.
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMEFundsGLJournal"; }

 private:
  std::array<TvqField*, kNamedFields> fNamed{};
};

class TTableMEFundAutomaticCode : public TBoundTable<MEFundAutomaticCodeObject> {
 public:
  TTableMEFundAutomaticCode();

 protected:
  String ClassName() const override { return u"_TTableMEFundAutomaticCode"; }
};

class TTableMEPaymentsContainer : public TBoundTable<MEPaymentsContainerObject> {
 public:
  TTableMEPaymentsContainer();

 protected:
  String ClassName() const override { return u"_TTableMEPaymentsContainer"; }
};

class TTableMeMemberPointsTrans : public TBoundTable<MeMemberPointsTransObject> {
 public:
  TTableMeMemberPointsTrans();

 protected:
  String ClassName() const override { return u"_TTableMeMemberPointsTrans"; }
};

class TTableMeMemberPointCalcRules : public TBoundTable<MeMemberPointCalcRulesObject> {
 public:
  TTableMeMemberPointCalcRules();

 protected:
  String ClassName() const override { return u"_TTableMeMemberPointCalcRules"; }
};

class TTableMeAllergies : public TBoundTable<MeAllergiesObject> {
 public:
  TTableMeAllergies();

 protected:
  String ClassName() const override { return u"_TTableMeAllergies"; }
};

}  // namespace brennic
