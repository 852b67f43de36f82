/*
 * Builds the rows that a run is expected to add to ACTTEMPL, ACTIONS and ACTELINK. StandardMenuIds
 * walks the program's built-in menu lists, and StoredMenus uses its ids twice, as ACTIONS rows and
 * as links to the standard template, so a change in those lists moves both expectations together.
 */
#include "upgrade/standard_menu_ids.h"

#include <set>

#include "menus/menu_ids.h"
#include "menus/menu_node_lists.h"
#include "platform/numbers.h"

namespace brennic::test {

std::vector<int32_t> StandardMenuIds() {
  std::vector<int32_t> ids;
  std::set<int32_t> seen;
  // insert tells whether the id is new, so a repeated id keeps its first place: 5, 7, 5 gives 5,
  // 7.
  auto add = [&](int32_t id) {
    if (seen.insert(id).second) ids.push_back(id);
  };
  for (int32_t folder : {0, 1}) {
    add(MainMenuFolderId + folder);
    for (const TMenuModule& module : MenuFolderModules(folder)) {
      add(module.id);
      for (const TMenuNodeList& list : BuiltInMenuNodeLists()) {
        if (list.moduleId != module.id) continue;
        for (const TvqNodeDataRec& node : list.nodes) add(node.ActionId);
      }
    }
  }
  return ids;
}

namespace {

std::vector<Fields> RowsOfIds(const std::vector<int32_t>& ids) {
  std::vector<Fields> rows;
  for (int32_t id : ids) rows.push_back({{u"ActionId", IntToStr(id)}});
  return rows;
}

std::vector<Fields> MenuLinks(const char16_t* standardTemplateId,
                              const char16_t* projectTemplateId) {
  std::vector<Fields> links;
  for (Fields& link : RowsOfIds(StandardMenuIds())) {
    link.emplace_back(u"TemplateRecordId", standardTemplateId);
    links.push_back(std::move(link));
  }
  // These four ids are linked to the project template only here; they add nothing to the ACTIONS
  // rows, which come from StandardMenuIds alone.
  for (Fields& link : RowsOfIds({0x10010, 0x17000, 0x17001, 0x10011})) {
    link.emplace_back(u"TemplateRecordId", projectTemplateId);
    links.push_back(std::move(link));
  }
  return links;
}

}  // namespace

std::vector<TableExpectation> StoredMenus(const char16_t* standardTemplateId,
                                          const char16_t* projectTemplateId) {
  // Both templates carry TemplateId 1000, so that field cannot tell their links apart; each link
  // names the record id that the caller passes for its template.
  return {
      {.table = u"ACTTEMPL",
       .added = {{{u"TemplateId", u"1000"},
                  {u"TemplateName", u"vq Aðalvalmynd"},
                  {u"TemplateUserId", u""},
                  {u"SequenceNumber", u"0"},
                  {u"MenuId", u"vqMain"},
                  {u"TemplateType", u"1"},
                  {u"TemplateSystemType", u"1"}},
                 {{u"TemplateId", u"1000"},
                  {u"TemplateName", u"Verkbókhald"},
                  {u"SequenceNumber", u"1"},
                  {u"MenuId", u"vqPj"}}}},
      {.table = u"ACTIONS", .added = RowsOfIds(StandardMenuIds())},
      {.table = u"ACTELINK", .added = MenuLinks(standardTemplateId, projectTemplateId)},
  };
}

}  // namespace brennic::test
