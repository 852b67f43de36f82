// The shared registers of a country (banks, municipalities, the person register, districts, tax
// offices and collectors, bank transaction keys, post codes) and the company's bank journal.
// The registers lie in the country folder of COMMON; most require a code and a name.
#pragma once

#include "db/table/table.h"
#include "foundation/locale_manager.h"
#include "records/base_tables/register_base_tables.h"
#include "records/base_tables/system_base_tables.h"

namespace brennic {

class BankJournalObject;
class BankObject;
class BankTransactionKeyObject;
class CountyObject;
class NationObject;
class SyslaObject;
class TaxAuthoritiesObject;
class TaxCollectorsObject;

// A shared register in the country folder of COMMON that binds its record definition.
template <class Object>
class TSharedRegisterTable : public TvqTable {
 public:
  Object* Obj() const { return fObj; }

 protected:
  TSharedRegisterTable(const String& fileName, int32_t tableId);
  void DoCreateFields() override;

 private:
  Object* fObj = nullptr;
};

class TTableBank : public TSharedRegisterTable<BankObject> {
 public:
  TTableBank();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableBank"; }
};

class TTableBankTransactionKey : public TSharedRegisterTable<BankTransactionKeyObject> {
 public:
  TTableBankTransactionKey();

 protected:
  String ClassName() const override { return u"_TTableBankTransactionKey"; }
};

// The municipalities; the fields a country does not use are hidden when opened.
class TTableCounty : public TSharedRegisterTable<CountyObject> {
 public:
  TTableCounty();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableCounty"; }
};

// The national person register; "_Age" is the person's age from the birth date in the id.
class TTableNation : public TSharedRegisterTable<NationObject> {
 public:
  TTableNation();
  TvqField* Age() const { return fAge; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableNation"; }

 private:
  TvqField* fAge = nullptr;
};

class TTableSyslur : public TSharedRegisterTable<SyslaObject> {
 public:
  TTableSyslur();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableSyslur"; }
};

class TTableTaxAuthorities : public TSharedRegisterTable<TaxAuthoritiesObject> {
 public:
  TTableTaxAuthorities();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableTaxAuthorities"; }
};

class TTableTaxCollectors : public TSharedRegisterTable<TaxCollectorsObject> {
 public:
  TTableTaxCollectors();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableTaxCollectors"; }
};

// A post code as the country writes it: without blanks in Iceland, Denmark and an unset country,
// trimmed in Sweden, England and the USA; then upper case and at most three characters.
String NormalisedPostCode(const String& entered, TvqSupportedCountries country);

class TTablePostCodes : public TBaseTablePostCodes {
 public:
  // Checks the post code as entered; the normalised form is not written back, so a row keeps
  // the code its user typed.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTablePostCodes"; }
};

class TTableBankJournal : public TBaseTableBankJournal {
 public:
  BankJournalObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBankJournal"; }

 private:
  BankJournalObject* fObj = nullptr;
};

}  // namespace brennic
