/*
 * Holds a report's definition and data. A report has field definitions, a row set whose column
 * count tracks those fields, and named objects (texts, boxes, field objects and nested
 * sub-reports), each owned through unique_ptr. It also has sections and a format callback. Lookups
 * by name or id scan in insertion order, and the first match is taken. setDataSource accepts rows
 * only when they have at least as many columns as the report has fields.
 */
#include "platform/report/report.h"

namespace ravo::report {

namespace {

// Fills only the fields every kind shares; each factory then sets the fields its own kind uses.
Element element(Element::Kind kind, const QString &label, int indent)
{
    Element e;
    e.kind = kind;
    e.label = label;
    e.indent = indent;
    return e;
}

// The first object whose key member equals value; null when none does.
template <class T, class K>
T *findBy(const std::vector<std::unique_ptr<T>> &objects, K T::*key, const K &value)
{
    // This is a linear scan, so with duplicate names or ids the earliest added object is found.
    for (const auto &o : objects)
        if ((*o).*key == value)
            return o.get();
    return nullptr;
}

// The sub-report of the first entry whose key member equals value.
template <class S, class K>
Report *findBy(const std::vector<S> &subs, K S::*key, const K &value)
{
    // The Sub keeps ownership; the pointer returned comes from its unique_ptr.
    for (const auto &s : subs)
        if (s.*key == value)
            return s.report.get();
    return nullptr;
}

} // namespace

Element Element::title(const QString &label)
{
    return element(Title, label, 0);
}

Element Element::heading(const QString &number, const QString &label, int indent)
{
    Element e = element(Heading, label, indent);
    e.number = number;
    return e;
}

Element Element::fieldLine(const QString &label, int field, Format format, int indent)
{
    Element e = element(Field, label, indent);
    e.field = field;
    e.format = format;
    return e;
}

Element Element::memo(const QString &label, int field, int indent)
{
    Element e = element(Memo, label, indent);
    e.field = field;
    return e;
}

Element Element::textLine(const QString &label, const QString &object, int indent)
{
    Element e = element(Text, label, indent);
    e.object = object;
    return e;
}

Element Element::tick(const QString &object, const QString &label, int indent)
{
    Element e = element(Tick, label, indent);
    e.object = object;
    return e;
}

Element Element::table(const QString &subreport, std::vector<TableColumn> columns, const QString &emptyText)
{
    // A table has no label and no indent; its object names the sub-report that feeds its rows.
    Element e = element(Table, QString(), 0);
    e.object = subreport;
    e.columns = std::move(columns);
    e.emptyText = emptyText;
    return e;
}

Report::Report(QString name, QString fieldFile, std::vector<FieldDef> fields)
    : name_(std::move(name)), fieldFile_(std::move(fieldFile)), fields_(std::move(fields))
{
    // The column count matches the fields even before any data is set, as it does after
    // discardSavedData.
    data_.columns = static_cast<int>(fields_.size());
}

Report::~Report() = default;

int Report::fieldIndex(const QString &name) const
{
    // The first field with the name wins. An unknown name gives -1, and addFieldObject stores that
    // -1 unchanged.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void Report::discardSavedData()
{
    // Drops every row but keeps the column count equal to the field count.
    data_ = RowSet{static_cast<int>(fields_.size()), {}};
}

void Report::setDataSource(RowSet rows)
{
    // Only too few columns are refused. For example, with 3 fields a 2-column source empties the
    // old data and throws, while a 5-column source is accepted.
    if (rows.columns < static_cast<int>(fields_.size())) {
        discardSavedData();
        throw ReportError(QStringLiteral("Sumber data laporan %1 hanya memiliki %2 kolom, sedangkan laporan memerlukan %3.")
                              .arg(name_)
                              .arg(rows.columns)
                              .arg(fields_.size())
                              .toStdString());
    }
    data_ = std::move(rows);
}

QString Report::value(int row, int field) const
{
    // The field is checked against that row's own length. Out-of-range cells and null cells both
    // read as an empty string, so only isNull tells them apart from a stored empty text.
    if (row < 0 || row >= rowCount() || field < 0 || field >= static_cast<int>(data_.rows[row].size()))
        return QString();
    return data_.rows[row][field].value_or(QString());
}

bool Report::isNull(int row, int field) const
{
    // Any cell outside the data counts as null.
    if (row < 0 || row >= rowCount() || field < 0 || field >= static_cast<int>(data_.rows[row].size()))
        return true;
    return !data_.rows[row][field].has_value();
}

TextObject &Report::addText(const QString &name, int id, const QString &text)
{
    // Each object sits behind a unique_ptr, so references handed out stay valid when later
    // additions grow the vector.
    texts_.push_back(std::make_unique<TextObject>(TextObject{name, id, text}));
    return *texts_.back();
}

BoxObject &Report::addBox(const QString &name, int id)
{
    // A new box starts filled white, 0xFFFFFF in the 0xBBGGRR form the layout uses.
    boxes_.push_back(std::make_unique<BoxObject>(BoxObject{name, id, 0xFFFFFF}));
    return *boxes_.back();
}

FieldObject &Report::addFieldObject(const QString &fieldName, int id)
{
    // The field index is looked up once, at creation, against the fields known at that moment.
    fieldObjects_.push_back(std::make_unique<FieldObject>(FieldObject{fieldName, id, fieldIndex(fieldName)}));
    return *fieldObjects_.back();
}

Report &Report::addSubreport(const QString &name, int id, const QString &fieldFile, std::vector<FieldDef> fields)
{
    // The sub-report is a full Report of its own, owned by this one and named the same as its
    // entry.
    subs_.push_back(Sub{name, id, std::make_unique<Report>(name, fieldFile, std::move(fields))});
    return *subs_.back().report;
}

TextObject *Report::text(const QString &name)
{
    return findBy(texts_, &TextObject::name, name);
}

const TextObject *Report::text(const QString &name) const
{
    // The const overloads reuse the non-const lookups, which only search and change nothing.
    return const_cast<Report *>(this)->text(name);
}

TextObject *Report::textById(int id)
{
    return findBy(texts_, &TextObject::id, id);
}

BoxObject *Report::box(const QString &name)
{
    return findBy(boxes_, &BoxObject::name, name);
}

const BoxObject *Report::box(const QString &name) const
{
    return const_cast<Report *>(this)->box(name);
}

BoxObject *Report::boxById(int id)
{
    return findBy(boxes_, &BoxObject::id, id);
}

FieldObject *Report::fieldObjectById(int id)
{
    return findBy(fieldObjects_, &FieldObject::id, id);
}

Report *Report::subreport(const QString &name)
{
    return findBy(subs_, &Sub::name, name);
}

const Report *Report::subreport(const QString &name) const
{
    return const_cast<Report *>(this)->subreport(name);
}

Report *Report::openSubreport(int id)
{
    return findBy(subs_, &Sub::id, id);
}

QStringList Report::subreportNames() const
{
    QStringList names;
    for (const auto &s : subs_)
        names << s.name;
    return names;
}

std::map<int, QString> Report::objectIds() const
{
    // The map is keyed by id across all four kinds. Texts go in first, then boxes, field objects
    // and sub-reports, and a later entry replaces an earlier one with the same id, so a
    // sub-report's name wins over a text's.
    std::map<int, QString> ids;
    for (const auto &t : texts_)
        ids[t->id] = t->name;
    for (const auto &b : boxes_)
        ids[b->id] = b->name;
    for (const auto &f : fieldObjects_)
        ids[f->id] = f->name;
    for (const auto &s : subs_)
        ids[s.id] = s.name;
    return ids;
}

Section &Report::addSection(const QString &name)
{
    // A new section starts with no elements and both flags false.
    sections_.push_back(Section{name, {}, false, false});
    return sections_.back();
}

void Report::format(const QString &section, int row)
{
    // With no handler set, formatting does nothing; otherwise the handler gets this report, the
    // section name and the row.
    if (onFormat_)
        onFormat_(*this, section, row);
}

} // namespace ravo::report
