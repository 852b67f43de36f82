// The company's forms: GEFORMS.DAT in the company folder, index 1 on (FormGroupId, FormId).
// Binds GeFormsObject; the other form rules come with the general tables.
#pragma once

#include <cstdint>
#include <memory>

#include "db/table/table.h"
#include "foundation/printer_assignment.h"

namespace brennic {

class GeFormsObject;

class TTableGeForms : public TvqTable {
 public:
  TTableGeForms();
  GeFormsObject* Obj() const { return fObj; }
  // Fills slipFormSetup from the current row, its virtual description mask (a company control
  // string) and its printer choice; with slipList also appends a copy there (made when missing).
  void AssignTo(TvqSetupSlipFormSetupRec& slipFormSetup,
                std::unique_ptr<TvqSlipFormSetupList>* slipList);
  // Appends the setup of every form of the group, in key order; the range is cancelled after.
  void LoadGeformsToList(int32_t theGroupId, std::unique_ptr<TvqSlipFormSetupList>& theSlipList);
  // Whether an enabled claim slip of the invoices' group (14) asks to be printed with an invoice.
  bool PrintClaimWithInvoice();
  // Whether the group has an enabled form of the slip type; with fieldIsTrue only one whose
  // Boolean field of that name is set.
  bool HasForm(uint8_t typeOfForm, int32_t slipType, const String& fieldIsTrue);

 protected:
  void DoCreateFields() override;
  // A new form without its number draws the next of number series 7 ("GE-FORMSID").
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGeForms"; }

 private:
  GeFormsObject* fObj = nullptr;
};

}  // namespace brennic
