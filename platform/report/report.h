#pragma once
// Report definitions: fields bound to their data by position, the text, box,
// field and sub-report objects a program addresses by name or identifier,
// and the sections the layout turns into pages.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ravo::report {

// A refusal of the report layer (a data source that cannot be bound, a PDF
// that cannot be written); the message is Indonesian, for the user.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FieldType { Number, Currency, Text, Memo };

struct FieldDef {
    QString name;
    FieldType type;
    int width = 0; // characters of a text field; 8 bytes for the others
};

// Rows handed to a report, values as text by position; a missing value is
// std::nullopt.
struct RowSet {
    int columns = 0;
    std::vector<std::vector<std::optional<QString>>> rows;
};

// How a value is printed.
enum class Format {
    Plain,    // as it came
    Currency, // US-dollar text, through the layout's currency formatter
    Whole,    // a number without grouping (years, months)
};

class Report;

struct TextObject {
    QString name;
    int id = 0;
    QString text; // as held by the definition until set
};

struct BoxObject {
    QString name;
    int id = 0;
    std::uint32_t fillColour = 0xFFFFFF; // 0xBBGGRR
};

struct FieldObject {
    QString name;
    int id = 0;
    int field = -1; // position in the report's field list
};

struct TableColumn {
    QString header;
    int field = -1;
    int width = 0; // twips, as designed; the layout may give it more or less
    Format format = Format::Plain;
    bool alignRight = false;
    // The widest value the column must hold on one line, as stored (it is
    // printed in the column's format): the column is never made narrower than
    // that, and columns without one give up width to it. Empty for a text
    // column, whose words may wrap.
    QString widest;
};

// One printed element of a section.
struct Element {
    enum Kind {
        Title,     // large bold centred text
        Heading,   // numbered heading, kept with what follows
        Caption,   // fixed text
        Field,     // "label : value" of a field of the current row
        Memo,      // label, then the field's long text wrapped below
        Text,      // "label : text" of a text object (no label: the text alone)
        Table,     // a sub-report's rows as a table with a repeated header
        Tick,      // a box object drawn as a tick box, with its label
        Signature, // text objects kept together, right-hand side
    };
    Kind kind = Caption;
    QString label;
    QString number;      // "1.", "a."
    int field = -1;
    QString object;      // text, box or sub-report object by name
    QStringList objects; // Signature: the captions' objects in order
    Format format = Format::Plain;
    int indent = 0; // twips
    std::vector<TableColumn> columns;
    QString emptyText; // Table: printed when the sub-report has no row

    static Element title(const QString &label);
    static Element heading(const QString &number, const QString &label, int indent = 0);
    static Element fieldLine(const QString &label, int field, Format format = Format::Plain, int indent = 0);
    static Element memo(const QString &label, int field, int indent = 0);
    static Element textLine(const QString &label, const QString &object, int indent = 0);
    static Element tick(const QString &object, const QString &label, int indent = 0);
    static Element table(const QString &subreport, std::vector<TableColumn> columns, const QString &emptyText);
};

struct Section {
    QString name;
    std::vector<Element> elements;
    bool detail = false;       // laid out once per data row
    bool keepTogether = false; // moved whole to the next page when it does not fit
};

class Report {
public:
    Report(QString name, QString fieldFile, std::vector<FieldDef> fields);
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const QString &name() const { return name_; }
    const QString &fieldFile() const { return fieldFile_; }
    const std::vector<FieldDef> &fields() const { return fields_; }
    int fieldIndex(const QString &name) const; // -1 when none

    // The data saved with the definition are discarded: no rows.
    void discardSavedData();
    // Binds the rows by position; a source with fewer columns than fields
    // is refused (ReportError) and the report keeps no rows.
    void setDataSource(RowSet rows);
    const RowSet &data() const { return data_; }
    int rowCount() const { return static_cast<int>(data_.rows.size()); }
    // The value of a field in a row; empty when missing.
    QString value(int row, int field) const;
    bool isNull(int row, int field) const;

    TextObject &addText(const QString &name, int id, const QString &text = QString());
    BoxObject &addBox(const QString &name, int id);
    FieldObject &addFieldObject(const QString &fieldName, int id);
    Report &addSubreport(const QString &name, int id, const QString &fieldFile, std::vector<FieldDef> fields);

    TextObject *text(const QString &name);
    TextObject *textById(int id);
    BoxObject *box(const QString &name);
    BoxObject *boxById(int id);
    FieldObject *fieldObjectById(int id);
    Report *subreport(const QString &name);
    Report *openSubreport(int id);
    const TextObject *text(const QString &name) const;
    const BoxObject *box(const QString &name) const;
    const Report *subreport(const QString &name) const;
    QStringList subreportNames() const;
    // Every object identifier and the object's name.
    std::map<int, QString> objectIds() const;

    std::vector<Section> &sections() { return sections_; }
    const std::vector<Section> &sections() const { return sections_; }
    Section &addSection(const QString &name);

    // Called before a section is laid out for a row (the section's format
    // event); the handler may set the report's text objects.
    using FormatHandler = std::function<void(Report &, const QString &section, int row)>;
    void setFormatHandler(FormatHandler handler) { onFormat_ = std::move(handler); }
    void format(const QString &section, int row);

private:
    QString name_;
    QString fieldFile_;
    std::vector<FieldDef> fields_;
    RowSet data_;
    std::vector<std::unique_ptr<TextObject>> texts_;
    std::vector<std::unique_ptr<BoxObject>> boxes_;
    std::vector<std::unique_ptr<FieldObject>> fieldObjects_;
    struct Sub {
        QString name;
        int id;
        std::unique_ptr<Report> report;
    };
    std::vector<Sub> subs_;
    std::vector<Section> sections_;
    FormatHandler onFormat_;
};

} // namespace ravo::report
