// The base classes of the installation-wide (SYSTEM) and shared-code (COMMON) tables that bind a
// record definition: post codes, the users' companies, the web-service message lines, the
// supported languages and countries and the SAL codes. The table classes derive from them. Where
// a class also has members by position, they are bound before the record definition.
#pragma once

#include "db/table/table.h"

namespace brennic {

class PostCodeObject;
class SALCodesObject;
class SupportedCountriesObject;
class SupportedLanguagesObject;
class UserCompanyObject;
class WSSOAPMessageLineObject;

// POSTCODE.DAT in the country folder of COMMON.
class TBaseTablePostCodes : public TvqTable {
 public:
  TBaseTablePostCodes();
  PostCodeObject* Obj() const { return fObj; }
  TvqField* PostCode() const { return fPostCode; }
  TvqField* City() const { return fCity; }
  TvqField* Street() const { return fStreet; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTablePostCodes"; }

 private:
  PostCodeObject* fObj = nullptr;
  TvqField *fPostCode = nullptr, *fCity = nullptr, *fStreet = nullptr;
};

// USERCOMP.DAT in SYSTEM: a user's settings per company.
class TBaseTableUserCompany : public TvqTable {
 public:
  TBaseTableUserCompany();
  UserCompanyObject* Obj() const { return fObj; }
  TvqField* UserId() const { return fUserId; }
  TvqField* Company() const { return fCompany; }
  TvqField* DefaultAccountPeriod() const { return fDefaultAccountPeriod; }
  TvqField* DefaultInvoiceDate() const { return fDefaultInvoiceDate; }
  TvqField* MenuId() const { return fMenuId; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableUserCompany"; }

 private:
  UserCompanyObject* fObj = nullptr;
  TvqField *fUserId = nullptr, *fCompany = nullptr, *fDefaultAccountPeriod = nullptr,
           *fDefaultInvoiceDate = nullptr, *fMenuId = nullptr;
};

// WSMESLIN.DAT in SYSTEM: the lines (with their memo) of a logged web-service request.
class TBaseTableWSSOAPMessageLine : public TvqTable {
 public:
  TBaseTableWSSOAPMessageLine();
  WSSOAPMessageLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableWSSOAPMessageLine"; }

 private:
  WSSOAPMessageLineObject* fObj = nullptr;
};

// SUPPLANG.DAT in SYSTEM.
class TBaseTableSupportedLanguages : public TvqTable {
 public:
  TBaseTableSupportedLanguages();
  SupportedLanguagesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableSupportedLanguages"; }

 private:
  SupportedLanguagesObject* fObj = nullptr;
};

// SUPPCNTR.DAT in SYSTEM.
class TBaseTableSupportedCountries : public TvqTable {
 public:
  TBaseTableSupportedCountries();
  SupportedCountriesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableSupportedCountries"; }

 private:
  SupportedCountriesObject* fObj = nullptr;
};

// SALCODES.DAT in the country folder of COMMON.
class TBaseTableSALCodes : public TvqTable {
 public:
  TBaseTableSALCodes();
  SALCodesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableSALCodes"; }

 private:
  SALCodesObject* fObj = nullptr;
};

}  // namespace brennic
