// Dated texts of the general tables: GEDATETX.DAT in the company folder. Binds GeDateTextsObject.
// A table object shows one kind of text (AType, TComboBox_GeDateTexts); the two member kinds
// (certifications and job titles) key their rows by member number and show the member beside
// them through the CRM person object.
#pragma once

#include <cstdint>
#include <memory>

#include "db/table/table.h"

namespace brennic {

class GeDateTextsObject;
class TCRMPerson;

class TTableGeDateTexts : public TvqTable {
 public:
  // The kinds (PERSISTENT: stored as AType).
  static constexpr int32_t kNone = 0;
  static constexpr int32_t kLogGilding = 1;
  static constexpr int32_t kStarfsheiti = 2;
  // The CRM person types the table uses (PERSISTENT).
  static constexpr uint8_t kNoPersonType = 255;
  static constexpr uint8_t kMemberPersonType = 11;

  TTableGeDateTexts();
  ~TTableGeDateTexts() override;
  GeDateTextsObject* Obj() const { return fObj; }

  // The kind the object shows; it is the table-definition range value and, while open, lays
  // the fields out at once. The member kinds make the CRM person type the member type.
  int32_t AType() const { return fAType; }
  void SetAType(int32_t value);
  uint8_t CRMPersonType() const { return fCRMPersonType; }
  // The member of a member kind's row in the CRM person's "_" fields.
  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void InternalOpen() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGeDateTexts"; }

 private:
  void ApplyDateTextType();

  GeDateTextsObject* fObj = nullptr;
  std::unique_ptr<TCRMPerson> fCRMPerson;
  int32_t fAType = kNone;
  uint8_t fCRMPersonType = kNoPersonType;
  // The definition's settings of Number and Description, put back before each kind's layout.
  struct FieldSettings {
    bool saved = false;
    String numberLabel;
    uint8_t maxInputLength = 0;
    bool rightJustified = false;
    int32_t viewId = 0;
    uint8_t descriptionOption = 0;
  } fDefinition;
};

}  // namespace brennic
