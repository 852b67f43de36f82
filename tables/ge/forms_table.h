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

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeForms"; }

 private:
  GeFormsObject* fObj = nullptr;
};

}  // namespace brennic
