/*
 * Holds the fixed ribbon trees as two constant tables: heads, one per template, and nodes, one row
 * per tab, group or action of all templates together. Small constexpr functions make the rows:
 * Tab, Group and Act fill in a plain row, and Named, System, Rights and Linked wrap one and change
 * a single aspect. A row names its template and its parent by id, so the tree exists only as
 * parent links until BuildFixedTemplate in the builder resolves them. The tables are read through
 * two spans and never change at run time.
 */
#include "menus/builtin_template_rows.h"

namespace brennic {
namespace {
namespace builtin_rows {

using Kind = TBuiltInNodeKind;
using Bar = TComboBox_GeActionBarItemType;
using LinkTo = TComboBox_GeActionTemplateLinkToType;
using Node = TBuiltInTemplateNode;

// Short names keep the rows below on one line each. A plain button, used for rows without
// children.
constexpr Bar B = Bar::_cbABTBarButton;
// Also a row without children in the table; only the bar item type differs from B.
constexpr Bar L = Bar::_cbABTLargeButton;
// A row that opens a submenu. Its children follow as rows naming it as parent, except for the
// three help rows 0x55011, 0x55054 and 0x55012, which are filled from tables when the template is
// built. IsAction is false for such a node even without children.
constexpr Bar S = Bar::_cbABTBarSubItem;
// Placeholder for tabs and groups: the builder reads the bar item type only from action rows.
constexpr Bar kNoBar = Bar::_cbABTUndefined;

// Parent id 0 marks a root, and the builder accepts only tabs as roots. The key tip defaults to
// empty text and not to null, because the builder passes it on as a String. The initialiser is
// positional here and in Group and Act, so a change in the field order of the row type has to be
// carried through all three.
constexpr Node Tab(int32_t templateId, int32_t id, const char16_t* keyTip = u"") {
  return {templateId, 0, id, Kind::kTab, kNoBar, keyTip, nullptr, 0, false, 0,
          LinkTo::_cbLTLinkToAction};
}
// The null caption means "not given here": in a module template the builder then takes the menu
// caption of the group's id, and in a system template it leaves the caption empty. The builder
// does not read a key tip from group rows.
constexpr Node Group(int32_t templateId, int32_t tab, int32_t id) {
  return {templateId, tab, id, Kind::kGroup, kNoBar, u"", nullptr, 0, false, 0,
          LinkTo::_cbLTLinkToAction};
}
// The parent can be a group, as 0x52010 is for 0x52011, another action, as 0x52012 is for 0x52013,
// or directly a tab, as 0x50010 is for 0x51055. The caption starts null, so the action shows the
// menu caption of its id unless Named gives it one.
constexpr Node Act(int32_t templateId, int32_t parent, int32_t id, Bar bar,
                   const char16_t* keyTip = u"") {
  return {templateId, parent, id, Kind::kAction, bar, keyTip, nullptr, 0, false, 0,
          LinkTo::_cbLTLinkToAction};
}
// Takes the row by value and returns the changed copy, so wrappers can be nested and still be
// evaluated at compile time. Caption and catalogue id belong together, since the builder passes
// both to FormatCatalogMessage. The row keeps only the pointer, so the caption must be a literal
// or other static text.
constexpr Node Named(Node node, const char16_t* caption, int32_t catalogueId) {
  node.caption = caption;
  node.catalogueId = catalogueId;
  return node;
}
// Needed only where an action is to be marked apart from its parent: a row without the mark keeps
// the flag its node copied from the parent. Used for the three system information actions.
constexpr Node System(Node node) {
  node.isSystemAction = true;
  return node;
}
// Stores a second action id next to the row's own. Shortcut 0x51101, for example, keeps its id but
// gets 0x12001, the first receivables action, as RightsActionId. 0 cannot be set this way, because
// the builder reads it as "no rights id given" and keeps the inherited value.
constexpr Node Rights(Node node, int32_t rightsActionId) {
  node.rightsActionId = rightsActionId;
  return node;
}
// Replaces the plain action link that Tab, Group and Act set. Only the tab and group of template 5
// use it. For the childless group 0x54010 it also means that IsAction is false, since its link
// type is neither of the two that IsAction accepts.
constexpr Node Linked(Node node, LinkTo linkToType) {
  node.linkToType = linkToType;
  return node;
}

// Persistent: the template ids are stored with the templates.
constexpr int32_t kTools = 3, kMyActions = 5, kHelp = 6, kWindows = 7, kFramtal = 8,
                  kShortcuts = 50, kTabArea = 51, kSystemInfo = 52, kRecords = 53;
// The builder's module functions pass these ids as plain numbers, for example 22 for kEmployee and
// 24 for kCr, so a number changed here must be changed there as well.
constexpr int32_t kGL = 11, kAR = 12, kAP = 13, kSO = 14, kIn = 15, kPO = 16, kPj = 17,
                  kPr = 18, kGe = 19, kOR = 20, kFA = 21, kEmployee = 22, kEM = 23, kCr = 24,
                  kORGrants = 25;

// Every template needs an entry here before it can be built; rows alone are not enough. The lookup
// goes by template id and takes the first match, so the order is free but an id must not occur
// twice. The second value is the module id, 0 for the nine system templates; it also decides how
// the builder creates the template and whether unnamed groups get a caption. kOR carries 0x3B000,
// although the builder returns the same template for module 0x1A000 too.
constexpr TBuiltInTemplateHead kHeads[] = {
    {kRecords, 0, true, false},    {kSystemInfo, 0, false, false}, {kShortcuts, 0, false, false},
    {kTools, 0, true, false},      {kWindows, 0, true, false},     {kFramtal, 0, true, true},
    {kHelp, 0, true, false},       {kMyActions, 0, false, false},  {kTabArea, 0, true, false},
    {kGL, 0x11000, false, false},  {kAR, 0x12000, false, false},   {kAP, 0x13000, false, false},
    {kSO, 0x14000, false, false},  {kIn, 0x15000, false, false},   {kPO, 0x16000, false, false},
    {kPj, 0x17000, false, false},  {kPr, 0x18000, false, false},   {kGe, 0x19000, false, false},
    {kOR, 0x3B000, false, false},  {kORGrants, 0x3D000, false, false},
    {kFA, 0x1D000, false, false},  {kCr, 0x1F000, false, false},
    {kEmployee, 0x18500, false, false}, {kEM, 0x3A000, false, false},
};

// One text shared by several modules, but under different catalogue ids: 3047956 for ledger and
// receivables, 3047957 for payables, 3047958 for sales orders, 3047959 for inventory and 3047961
// for projects. Reusing the text in a new row therefore still means choosing the right catalogue
// id.
constexpr const char16_t* kLookupCaption = u"Uppfletting hreyfinga";

// The order matters: the builder makes one pass, so a parent's row must come before its
// children's, and siblings are appended in row order. A row whose parent has not been placed is
// dropped without an error. To reach 0x52053 in the tools template, the pass has already placed
// 0x52000, 0x52010, 0x52050 and 0x52051. Parent ids are resolved within one template only, which
// is why many templates can use tab 0x51000. A group may stay empty, as 0x56020 does.
constexpr Node kNodes[] = {
    // Record commands.
    Tab(kRecords, 0x51000, u"A"),
    Group(kRecords, 0x51000, 0x51010),
    Act(kRecords, 0x51010, 0x51011, L, u"N"),
    Act(kRecords, 0x51010, 0x51012, B, u"A"),
    Act(kRecords, 0x51010, 0x51013, B, u"B"),
    Act(kRecords, 0x51010, 0x51014, B, u"D"),
    // System information.
    Tab(kSystemInfo, 0x51000),
    Group(kSystemInfo, 0x51000, 0x51050),
    System(Act(kSystemInfo, 0x51050, 0x51051, L)),
    System(Act(kSystemInfo, 0x51050, 0x51052, L)),
    System(Act(kSystemInfo, 0x51050, 0x51053, L)),
    // System shortcuts.
    Tab(kShortcuts, 0x51000),
    Group(kShortcuts, 0x51000, 0x51100),
    Rights(Act(kShortcuts, 0x51100, 0x51101, B), 0x12001),
    Rights(Act(kShortcuts, 0x51100, 0x51102, B), 0x13001),
    Rights(Act(kShortcuts, 0x51100, 0x51103, B), 0x15001),
    Rights(Act(kShortcuts, 0x51100, 0x51104, B), 0x19031),
    Rights(Act(kShortcuts, 0x51100, 0x51105, B), 0x17002),
    Rights(Act(kShortcuts, 0x51100, 0x51107, B), 0x14001),
    // Tools.
    Tab(kTools, 0x52000, u"V"),
    Group(kTools, 0x52000, 0x52010),
    Act(kTools, 0x52010, 0x52011, L, u"R"),
    Act(kTools, 0x52010, 0x52116, L),
    Act(kTools, 0x52010, 0x52012, S, u"D"),
    Act(kTools, 0x52012, 0x52013, B),
    Act(kTools, 0x52012, 0x52014, B),
    Act(kTools, 0x52012, 0x52015, B),
    Act(kTools, 0x52010, 0x52030, S),
    Act(kTools, 0x52030, 0x52031, B),
    Act(kTools, 0x52030, 0x52032, B),
    Act(kTools, 0x52030, 0x52033, B),
    Act(kTools, 0x52030, 0x52034, B),
    Act(kTools, 0x52030, 0x52035, B),
    Act(kTools, 0x52010, 0x52050, S),
    Act(kTools, 0x52050, 0x52051, S),
    Act(kTools, 0x52051, 0x52052, B),
    Act(kTools, 0x52051, 0x52053, B),
    Act(kTools, 0x52050, 0x52060, S),
    Act(kTools, 0x52060, 0x52061, B),
    Act(kTools, 0x52060, 0x52062, B),
    Act(kTools, 0x52060, 0x52063, B),
    Act(kTools, 0x52050, 0x52070, S),
    Act(kTools, 0x52070, 0x52071, B),
    Act(kTools, 0x52070, 0x52072, B),
    Act(kTools, 0x52070, 0x52073, B),
    Act(kTools, 0x52050, 0x52080, S),
    Act(kTools, 0x52080, 0x52081, B),
    Act(kTools, 0x52050, 0x52090, S),
    Act(kTools, 0x52090, 0x52091, B),
    Act(kTools, 0x52090, 0x52092, B),
    Act(kTools, 0x52050, 0x52100, B),
    Act(kTools, 0x52050, 0x52101, B),
    Act(kTools, 0x52010, 0x52110, L),
    Act(kTools, 0x52010, 0x52111, L),
    Act(kTools, 0x52010, 0x52112, S),
    Act(kTools, 0x52112, 0x52113, B),
    Act(kTools, 0x52112, 0x52114, B),
    Act(kTools, 0x52112, 0x52115, B),
    Act(kTools, 0x52010, 0x52120, S),
    Act(kTools, 0x52120, 0x52121, B),
    Act(kTools, 0x52120, 0x52122, B),
    Act(kTools, 0x52120, 0x52123, B),
    // Windows.
    Tab(kWindows, 0x56000, u"L"),
    Group(kWindows, 0x56000, 0x56010),
    Act(kWindows, 0x56010, 0x56015, B),
    Act(kWindows, 0x56010, 0x56016, B),
    Act(kWindows, 0x56010, 0x56014, B),
    Act(kWindows, 0x56010, 0x56011, B),
    Act(kWindows, 0x56010, 0x56013, B),
    Group(kWindows, 0x56000, 0x56020),
    // Tax return.
    Tab(kFramtal, 0x57000, u"F"),
    Group(kFramtal, 0x57000, 0x57010),
    Act(kFramtal, 0x57010, 0x57100, S),
    Act(kFramtal, 0x57100, 0x57101, B),
    Act(kFramtal, 0x57100, 0x57102, B),
    Act(kFramtal, 0x57100, 0x57103, B),
    Act(kFramtal, 0x57100, 0x57104, B),
    Act(kFramtal, 0x57100, 0x57105, B),
    Act(kFramtal, 0x57100, 0x57106, B),
    Act(kFramtal, 0x57010, 0x57300, S),
    Act(kFramtal, 0x57300, 0x57301, B),
    // Help; the manuals (0x55011), courses (0x55054) and web sites (0x55012) come from tables.
    Tab(kHelp, 0x55000, u"H"),
    Named(Group(kHelp, 0x55000, 0x55010), u"Hjálp", 3046886),
    Act(kHelp, 0x55010, 0x55011, S),
    Act(kHelp, 0x55010, 0x55054, S),
    Act(kHelp, 0x55010, 0x55012, S),
    Act(kHelp, 0x55010, 0x55016, L),
    Act(kHelp, 0x55010, 0x55017, L),
    Act(kHelp, 0x55010, 0x55013, L),
    Group(kHelp, 0x55000, 0x55050),
    Act(kHelp, 0x55050, 0x55051, L),
    Act(kHelp, 0x55050, 0x55052, L),
    Act(kHelp, 0x55050, 0x55055, L),
    // A user's own actions.
    Linked(Tab(kMyActions, 0x54000, u"M"), LinkTo::_cbLTLinkToActionParentGroup),
    Linked(Group(kMyActions, 0x54000, 0x54010), LinkTo::_cbLTLinkToActionGroup),
    // The tab area's quick toolbar.
    Tab(kTabArea, 0x50010),
    Act(kTabArea, 0x50010, 0x51055, B),
    Act(kTabArea, 0x50010, 0x51054, B),
    Act(kTabArea, 0x50010, 0x5999B, B),
    // General ledger.
    Tab(kGL, 0x51000, u"A"),
    Group(kGL, 0x51000, 0x11000),
    Act(kGL, 0x11000, 0x11001, L, u"D"),
    Act(kGL, 0x11000, 0x11002, L, u"B"),
    Named(Act(kGL, 0x11000, 0x11016, L, u"H"), kLookupCaption, 3047956),
    Act(kGL, 0x11000, 0x11071, L, u"R"),
    Act(kGL, 0x11000, 0x11026, L, u"A"),
    Act(kGL, 0x11000, 0x11081, L, u"A"),
    Act(kGL, 0x11000, 0x11042, B, u"V"),
    Act(kGL, 0x11000, 0x11021, B, u"V"),
    Act(kGL, 0x11000, 0x11022, B, u"V"),
    // Receivables.
    Tab(kAR, 0x51000, u"A"),
    Group(kAR, 0x51000, 0x12000),
    Act(kAR, 0x12000, 0x12001, L, u"S"),
    Named(Act(kAR, 0x12000, 0x12011, L, u"H"), kLookupCaption, 3047956),
    Act(kAR, 0x12000, 0x12040, L, u"F"),
    Act(kAR, 0x12000, 0x12051, L, u"T"),
    Act(kAR, 0x12000, 0x12022, B, u"L"),
    Act(kAR, 0x12000, 0x12023, B, u"A"),
    Act(kAR, 0x12000, 0x12025, B, u"A"),
    // Payables.
    Tab(kAP, 0x51000, u"A"),
    Group(kAP, 0x51000, 0x13000),
    Act(kAP, 0x13000, 0x13001, L, u"L"),
    Act(kAP, 0x13000, 0x13002, L, u"R"),
    Act(kAP, 0x13000, 0x23F31, L, u"I"),
    Act(kAP, 0x13000, 0x13003, L, u"G"),
    Named(Act(kAP, 0x13000, 0x13011, L, u"H"), kLookupCaption, 3047957),
    Act(kAP, 0x13000, 0x13050, L),
    Act(kAP, 0x13000, 0x13061, L, u"T"),
    Act(kAP, 0x13000, 0x13022, B),
    Act(kAP, 0x13000, 0x13023, B),
    Act(kAP, 0x13000, 0x13026, B),
    // Sales orders.
    Tab(kSO, 0x51000, u"A"),
    Group(kSO, 0x51000, 0x14000),
    Act(kSO, 0x14000, 0x14001, L, u"R"),
    Act(kSO, 0x14000, 0x14002, L, u"P"),
    Act(kSO, 0x14000, 0x14003, L, u"L"),
    Named(Act(kSO, 0x14000, 0x14011, L, u"H"), kLookupCaption, 3047958),
    Named(Act(kSO, 0x14000, 0x14012, L), u"Bókaðir reikningar", 3048000),
    Act(kSO, 0x14000, 0x14031, L, u"T"),
    Act(kSO, 0x14000, 0x14023, B),
    Act(kSO, 0x14000, 0x1403E, B),
    Act(kSO, 0x14000, 0x14021, B),
    // Inventory.
    Tab(kIn, 0x51000, u"A"),
    Group(kIn, 0x51000, 0x15000),
    Act(kIn, 0x15000, 0x15001, L, u"V"),
    Named(Act(kIn, 0x15000, 0x15021, L, u"H"), kLookupCaption, 3047959),
    Act(kIn, 0x15000, 0x15066, L, u"T"),
    Act(kIn, 0x15000, 0x15011, B, u"S"),
    Act(kIn, 0x15000, 0x15012, B, u"M"),
    Act(kIn, 0x15000, 0x15014, B, u"T"),
    Act(kIn, 0x15000, 0x15042, B),
    Act(kIn, 0x15000, 0x15047, B),
    Act(kIn, 0x15000, 0x15048, B),
    // Purchase orders.
    Tab(kPO, 0x51000, u"A"),
    Group(kPO, 0x51000, 0x16000),
    Act(kPO, 0x16000, 0x16001, L),
    Act(kPO, 0x16000, 0x16003, L),
    Act(kPO, 0x16000, 0x16002, L),
    Act(kPO, 0x16000, 0x16004, L),
    Act(kPO, 0x16000, 0x16041, L, u"T"),
    Act(kPO, 0x16000, 0x16024, B),
    Act(kPO, 0x16000, 0x16022, B),
    Act(kPO, 0x16000, 0x16023, B),
    // Projects.
    Tab(kPj, 0x51000, u"A"),
    Group(kPj, 0x51000, 0x17000),
    Act(kPj, 0x17000, 0x17001, L),
    Act(kPj, 0x17000, 0x17002, L),
    Act(kPj, 0x17000, 0x17041, L),
    Named(Act(kPj, 0x17000, 0x17039, L, u"H"), kLookupCaption, 3047961),
    Act(kPj, 0x17000, 0x17031, L, u"T"),
    Named(Act(kPj, 0x17000, 0x17021, B, u"T"), u"Listi verka", 3048001),
    Named(Act(kPj, 0x17000, 0x17022, B, u"T"), u"Listi starfsmanna", 3048002),
    Named(Act(kPj, 0x17000, 0x17023, B, u"T"), u"Listi skuldunauta", 3048003),
    // Payroll.
    Tab(kPr, 0x51000, u"A"),
    Group(kPr, 0x51000, 0x18000),
    Act(kPr, 0x18000, 0x18001, L),
    Act(kPr, 0x18000, 0x28F39, L),
    Act(kPr, 0x18000, 0x18011, L),
    Act(kPr, 0x18000, 0x18021, L),
    Act(kPr, 0x18000, 0x18022, L),
    Act(kPr, 0x18000, 0x18041, L),
    Act(kPr, 0x18000, 0x18061, L, u"T"),
    Act(kPr, 0x18000, 0x18024, B),
    Named(Act(kPr, 0x18000, 0x1805C, B), u"Launaseðlar", 3048113),
    Act(kPr, 0x18000, 0x18027, B),
    // General.
    Tab(kGe, 0x51000, u"A"),
    Group(kGe, 0x51000, 0x19000),
    Act(kGe, 0x19000, 0x19001, L, u"F"),
    Act(kGe, 0x19000, 0x19002, L, u"B"),
    Act(kGe, 0x19000, 0x19032, L, u"N"),
    Act(kGe, 0x19000, 0x19033, B, u"V"),
    Act(kGe, 0x19000, 0x1903B, B, u"V"),
    Act(kGe, 0x19000, 0x1903C, B, u"V"),
    // Member organisations.
    Tab(kOR, 0x51000, u"A"),
    Group(kOR, 0x51000, 0x3B000),
    Act(kOR, 0x3B000, 0x3B001, L, u"D"),
    Act(kOR, 0x3B000, 0x3B002, L, u"B"),
    Act(kOR, 0x3B000, 0x3B051, L, u"H"),
    Act(kOR, 0x3B000, 0x3B041, L, u"R"),
    Act(kOR, 0x3B000, 0x3B021, B, u"S1"),
    Act(kOR, 0x3B000, 0x3B023, B, u"S2"),
    Act(kOR, 0x3B000, 0x3B024, B, u"S3"),
    Act(kOR, 0x3B000, 0x3B04E, B, u"S4"),
    Act(kOR, 0x3B000, 0x3B101, B, u"S5"),
    Act(kOR, 0x3B000, 0x3B03B, B, u"S6"),
    // Member organisations' grants.
    Tab(kORGrants, 0x51000, u"A"),
    Group(kORGrants, 0x51000, 0x3D000),
    Act(kORGrants, 0x3D000, 0x3D003, L),
    Act(kORGrants, 0x3D000, 0x3D008, L),
    Act(kORGrants, 0x3D000, 0x3D001, L),
    Act(kORGrants, 0x3D000, 0x3D002, L),
    Act(kORGrants, 0x3D000, 0x3D00B, B),
    Act(kORGrants, 0x3D000, 0x3D00C, B),
    Act(kORGrants, 0x3D000, 0x3D017, B, u"S3"),
    // Fixed assets.
    Tab(kFA, 0x51000, u"A"),
    Group(kFA, 0x51000, 0x1D000),
    Act(kFA, 0x1D000, 0x1D001, L, u"E"),
    Act(kFA, 0x1D000, 0x1D002, L, u"B"),
    Act(kFA, 0x1D000, 0x1D004, L, u"H"),
    Act(kFA, 0x1D000, 0x1D007, B),
    Act(kFA, 0x1D000, 0x1D006, B),
    Named(Act(kFA, 0x1D000, 0x1D008, B), u"Fyrningarskýrsla", 3048114),
    // Customer relations.
    Tab(kCr, 0x51000, u"A"),
    Group(kCr, 0x51000, 0x1F000),
    Act(kCr, 0x1F000, 0x1F001, L),
    Act(kCr, 0x1F000, 0x1F002, L),
    Act(kCr, 0x1F000, 0x1F012, L),
    Act(kCr, 0x1F000, 0x1F004, B),
    Act(kCr, 0x1F000, 0x1F003, B),
    Act(kCr, 0x1F000, 0x1F005, B),
    Act(kCr, 0x1F000, 0x1F052, B),
    Act(kCr, 0x1F000, 0x1F053, B),
    Act(kCr, 0x1F000, 0x1F051, B),
    // Employees.
    Tab(kEmployee, 0x51000, u"A"),
    Group(kEmployee, 0x51000, 0x18500),
    Act(kEmployee, 0x18500, 0x18501, L, u"D"),
    Act(kEmployee, 0x18500, 0x18502, L, u"B"),
    Act(kEmployee, 0x18500, 0x18901, L, u"H"),
    Act(kEmployee, 0x18500, 0x18601, L, u"R"),
    Act(kEmployee, 0x18500, 0x18701, B),
    Act(kEmployee, 0x18500, 0x18702, B),
    Act(kEmployee, 0x18500, 0x18703, B),
    // Events: the hotel group and the course group, each only when the company uses it.
    Tab(kEM, 0x51000, u"A"),
    Group(kEM, 0x51000, 0x3A002),
    Act(kEM, 0x3A002, 0x3A003, L, u"Y"),
    Act(kEM, 0x3A002, 0x3A004, L, u"H"),
    Act(kEM, 0x3A002, 0x3A00D, B, u"B"),
    Act(kEM, 0x3A002, 0x3A005, B, u"G"),
    Act(kEM, 0x3A002, 0x3A011, B, u"S"),
    Group(kEM, 0x51000, 0x3A020),
    Act(kEM, 0x3A020, 0x3A021, L, u"N"),
    Act(kEM, 0x3A020, 0x3A022, L, u"N1"),
    Act(kEM, 0x3A020, 0x3A023, L, u"N2"),
    Act(kEM, 0x3A020, 0x3A033, B),
    Act(kEM, 0x3A020, 0x3A0C1, B),
    Act(kEM, 0x3A020, 0x3A0C2, B),
};

}  // namespace builtin_rows
}  // namespace

// A view of the static table, not a copy, so references to a head, such as the one HeadOf returns,
// stay valid for the whole run of the program.
std::span<const TBuiltInTemplateHead> BuiltInTemplateHeads() { return builtin_rows::kHeads; }
// Covers the rows of all templates at once; the caller must compare templateId on each row, as
// action ids such as 0x51000 repeat from one template to the next.
std::span<const TBuiltInTemplateNode> BuiltInTemplateNodes() { return builtin_rows::kNodes; }

}  // namespace brennic
