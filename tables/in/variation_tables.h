// The variation registers of the company folder: the values (INVATEXT.DAT, index 1 Code), the
// dimension heads (INVAHEAD.DAT, index 1 Code) and each head's lines, one per value of the
// dimension (INVALINE.DAT, numbered on index 0: HeadId, SequenceNumber). A line table linked to
// a head table follows the head's rows; freeing either side unlinks both.
#pragma once

#include <memory>

#include "db/table/table.h"

namespace brennic {

class INVariationTextObject;
class INVariationHeadObject;
class INVariationLineObject;
class TTableINVariationLine;

class TTableINVariationText : public TvqTable {
 public:
  TTableINVariationText();
  INVariationTextObject* Obj() const { return fObj; }
  // A code of its own, not shared with another value.
  void Validate(StringList* warningMessage) override;
  // Refused while a variation transaction uses the value.
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINVariationText"; }

 private:
  INVariationTextObject* fObj = nullptr;
};

class TTableINVariationHead : public TvqTable {
 public:
  TTableINVariationHead();
  ~TTableINVariationHead() override;
  INVariationHeadObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;
  // The line table that follows this head; null when none is linked.
  TTableINVariationLine* LinkedLines() const { return fLines; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINVariationHead"; }
  // The head's memo and lines go with it, in one transaction.
  void InternalDelete() override;

 private:
  friend class TTableINVariationLine;
  void DeleteLinesWithoutLinkedTable(int32_t headId);

  INVariationHeadObject* fObj = nullptr;
  TTableINVariationLine* fLines = nullptr;
};

class TTableINVariationLine : public TvqTable {
 public:
  TTableINVariationLine();
  ~TTableINVariationLine() override;
  INVariationLineObject* Obj() const { return fObj; }
  // Ties this table to head: it then shows the lines of the head's row and follows its scrolling
  // (the head's former after-scroll handler still runs after it). Null unlinks.
  void LinkMaster(TTableINVariationHead* head);
  // The head of the current line: the linked head, else a head table of its own on this
  // table's database, positioned on the line's HeadId.
  TTableINVariationHead& Head();
  // A value that exists, once per head.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableINVariationLine"; }

 private:
  void AfterMasterScroll(DataSetCore& dataSet);

  INVariationLineObject* fObj = nullptr;
  TTableINVariationHead* fMaster = nullptr;
  DataSetCore::DataSetEvent fPreviousAfterScroll;
  TTableINVariationHead* fOwnHead = nullptr;  // the database frees it should it go first
};

}  // namespace brennic
