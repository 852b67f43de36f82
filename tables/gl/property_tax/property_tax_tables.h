// The property-tax import's tables: one row per assessment with its booking state (GLFASTAL), the
// due-date allocations (GLFASTGD), the owner register (GLFASTEG) and the charges register
// (GLFASTSK). All rows of one year's assessments are kept under its initial assessment number.
#pragma once

#include <cstdint>
#include <memory>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

// Assessment numbers: 4 digits of the year and a 3-digit sequence, "001" the initial one.
inline constexpr size_t kAssessmentNumberLength = 7;
inline constexpr int32_t kAssessmentsByNumber = 1;  // GLFASTAL (Number)

class TTableGLFastAL : public TBoundTable<GLFastALObject> {
 public:
  TTableGLFastAL() : TBoundTable(u"COMPANY", IDTABLEGLFASTAL) {}
  ~TTableGLFastAL() override;
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableGLFastAL"; }
  void DoCreateFields() override;
  void DoAfterInsert() override;
  // The assessment's stored raw files go with it, in one transaction.
  void InternalDelete() override;

 private:
  String NextAssessmentNumber();

  std::unique_ptr<TTableGLFastAL> fTableGLFastALLookup;
};

// The calculated "IsExpectedField": the row's due date is not yet debited.
class TTableGLFastGD : public TBoundTable<GLFastGDObject> {
 public:
  TTableGLFastGD() : TBoundTable(u"COMPANY", IDTABLEGLFASTGD) {}
  ~TTableGLFastGD() override;
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLFastGD"; }
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;

 private:
  std::unique_ptr<TTableGLFastAL> fTableGLFastAL;
  int32_t fLastInitialFastALYear = 0;  // 0: none looked up yet
  TvqField* fIsExpectedFee = nullptr;
};

class TTableGLFastEG : public TBoundTable<GLFastEGObject> {
 public:
  TTableGLFastEG() : TBoundTable(u"COMPANY", IDTABLEGLFASTEG) {}

 protected:
  String ClassName() const override { return u"_TTableGLFastEG"; }
};

class TTableGLFastSk : public TBoundTable<GLFastSkObject> {
 public:
  TTableGLFastSk() : TBoundTable(u"COMPANY", IDTABLEGLFASTSK) {}

 protected:
  String ClassName() const override { return u"_TTableGLFastSk"; }
};

void RegisterPropertyTaxTableClasses();

}  // namespace brennic
