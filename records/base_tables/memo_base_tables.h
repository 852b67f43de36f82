// The bases of the memo tables: a memo head with its lines (the text in chunks). The heirs fix
// file, area and id, and the head its line class.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class GeMemoHeadObject;
class GeMemoLineObject;

// A memo head. An edit of the head never rewrites its lines.
class TTableBaseMemoHead : public BaseHeadTable {
 public:
  GeMemoHeadObject* Obj() const { return fObj; }
  bool CanDeleteDetailLines() override { return false; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseMemoHead"; }

 private:
  GeMemoHeadObject* fObj = nullptr;
};

// A memo line: one chunk of the memo's text.
class TTableBaseMemoLine : public BaseLineTable {
 public:
  GeMemoLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseMemoLine"; }

 private:
  GeMemoLineObject* fObj = nullptr;
};

}  // namespace brennic
