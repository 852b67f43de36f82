// The bases of the smaller general company tables: control documents, slips, the general groups'
// categories, heads and lines, rule values, purchase persons, the second dimension and value
// changes. Each fixes its file, data location, per-company flag and table id and binds its record
// definition or its members by position; the table classes derive from them.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeDim2Object;
class GePurchasePersonObject;
class GeValueChangeObject;

// "GECTLDOC.DAT".
class TBaseTableGeControlDoc : public TvqTable {
 public:
  TBaseTableGeControlDoc();
  TvqField* Typeof() const { return fTypeof; }
  TvqField* Document() const { return fDocument; }
  TvqField* Formula() const { return fFormula; }
  TvqField* Value() const { return fValue; }
  TvqField* Comment() const { return fComment; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeControlDoc"; }

 private:
  TvqField *fTypeof = nullptr, *fDocument = nullptr, *fFormula = nullptr, *fValue = nullptr,
           *fComment = nullptr;
};

// "GESLIPS.DAT".
class TBaseTableGeSlips : public TvqTable {
 public:
  TBaseTableGeSlips();
  TvqField* OriginRecordId() const { return fOriginRecordId; }
  TvqField* SlipOrigin() const { return fSlipOrigin; }
  TvqField* SlipNumber() const { return fSlipNumber; }
  TvqField* SlipType() const { return fSlipType; }
  TvqField* SlipName() const { return fSlipName; }
  TvqField* SlipAmount() const { return fSlipAmount; }
  TvqField* SettleAmount() const { return fSettleAmount; }
  TvqField* SettleCurAmount() const { return fSettleCurAmount; }
  TvqField* SettledType() const { return fSettledType; }
  TvqField* DebCred() const { return fDebCred; }
  TvqField* IsMatched() const { return fIsMatched; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeSlips"; }

 private:
  TvqField *fOriginRecordId = nullptr, *fSlipOrigin = nullptr, *fSlipNumber = nullptr,
           *fSlipType = nullptr, *fSlipName = nullptr, *fSlipAmount = nullptr,
           *fSettleAmount = nullptr, *fSettleCurAmount = nullptr, *fSettledType = nullptr,
           *fDebCred = nullptr, *fIsMatched = nullptr;
};

// "GEGCAT.DAT": the categories of the general groups.
class TBaseTableGEGroupCat : public TvqTable {
 public:
  TBaseTableGEGroupCat();
  TvqField* TheSystemId() const { return fTheSystemId; }
  TvqField* TableId() const { return fTableId; }
  TvqField* TheId() const { return fTheId; }
  TvqField* TheDescription() const { return fTheDescription; }
  TvqField* IsLinkedToMember() const { return fIsLinkedToMember; }
  TvqField* IsLinkedToWorkPlace() const { return fIsLinkedToWorkPlace; }
  TvqField* TheSortIndex() const { return fTheSortIndex; }
  TvqField* IsLinkedToUser() const { return fIsLinkedToUser; }
  TvqField* LoggInOut() const { return fLoggInOut; }
  TvqField* HeadViewDesc() const { return fHeadViewDesc; }
  TvqField* LineViewDesc() const { return fLineViewDesc; }
  TvqField* IsSystemType() const { return fIsSystemType; }
  TvqField* OnlyOneMemberInstance() const { return fOnlyOneMemberInstance; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGEGroupCat"; }

 private:
  TvqField *fTheSystemId = nullptr, *fTableId = nullptr, *fTheId = nullptr,
           *fTheDescription = nullptr, *fIsLinkedToMember = nullptr,
           *fIsLinkedToWorkPlace = nullptr, *fTheSortIndex = nullptr, *fIsLinkedToUser = nullptr,
           *fLoggInOut = nullptr, *fHeadViewDesc = nullptr, *fLineViewDesc = nullptr,
           *fIsSystemType = nullptr, *fOnlyOneMemberInstance = nullptr;
};

// "GEGHEAD.DAT".
class TBaseTableGEGroupHead : public TvqTable {
 public:
  TBaseTableGEGroupHead();

 protected:
  String ClassName() const override { return u"_TBaseTableGEGroupHead"; }
};

// "GEGLINE.DAT", numbered on index 0.
class TBaseTableGEGroupLine : public TvqTable {
 public:
  TBaseTableGEGroupLine();

 protected:
  String ClassName() const override { return u"_TBaseTableGEGroupLine"; }
};

// "GERULEV.DAT", numbered on index 0.
class TBaseTableGERuleValue : public TvqTable {
 public:
  TBaseTableGERuleValue();
  TvqField* UpdateFieldName() const { return fUpdateFieldName; }
  TvqField* UpdateFieldDoubleValue() const { return fUpdateFieldDoubleValue; }
  TvqField* UpdateFieldIntegerValue() const { return fUpdateFieldIntegerValue; }
  TvqField* UpdateFieldStringValue() const { return fUpdateFieldStringValue; }
  TvqField* UseValue() const { return fUseValue; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGERuleValue"; }

 private:
  TvqField *fUpdateFieldName = nullptr, *fUpdateFieldDoubleValue = nullptr,
           *fUpdateFieldIntegerValue = nullptr, *fUpdateFieldStringValue = nullptr,
           *fUseValue = nullptr;
};

// "GEPPERSN.DAT"; new rows start from the stored default record.
class TBaseTableGePurchasePerson : public TvqTable {
 public:
  TBaseTableGePurchasePerson();
  GePurchasePersonObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGePurchasePerson"; }

 private:
  GePurchasePersonObject* fObj = nullptr;
};

// "GEDIM2.DAT"; new rows start from the stored default record.
class TBaseTableGEDim2 : public TvqTable {
 public:
  TBaseTableGEDim2();
  GeDim2Object* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGEDim2"; }

 private:
  GeDim2Object* fObj = nullptr;
};

// "GEVALUEC.DAT"; new rows start from the stored default record. An edited row keeps the
// values it had before the edit as its old values.
class TBaseTableGeValueChange : public TvqTable {
 public:
  TBaseTableGeValueChange();
  GeValueChangeObject* Obj() const { return fObj; }
  void Post() override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeValueChange"; }

 private:
  GeValueChangeObject* fObj = nullptr;
};

}  // namespace brennic
