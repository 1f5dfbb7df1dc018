#pragma once
// The rich-text edit: a QTextEdit whose lines are the document's paragraphs, with the selection,
// character-format, search and stream calls of the rich-edit control the memo pad was made for.
// Positions count every paragraph mark as one character, as the rich-edit control counts them.
#include "platform/colors.h"
#include "platform/fontstyle.h"

#include <QTextEdit>

class QMenu;
class TRichEdit;

// The character attributes of either the selection (with no selection, the typing format at the
// caret) or the control's default format (its own font).
class TTextAttributes {
public:
    enum class Scope { Selection, Default };
    TTextAttributes(TRichEdit *edit, Scope scope) : m_edit(edit), m_scope(scope) {}

    TColor Color() const;
    void SetColor(TColor color);
    // In points.
    int Size() const;
    void SetSize(int points);
    QString Name() const;
    void SetName(const QString &face);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);

private:
    QTextCharFormat format() const;
    void merge(const QTextCharFormat &change);

    TRichEdit *m_edit;
    Scope m_scope;
};

class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget *parent = nullptr);

    // Every paragraph is one line; the empty paragraph after a final paragraph mark is no line.
    QStringList Lines() const;
    // Empties the control, then adds each line as a paragraph ending in a paragraph mark, in the
    // default format.
    void SetLines(const QStringList &lines);
    void Clear();
    // The text's length in characters, a paragraph mark counting one.
    int TextLength() const;

    int SelStart() const;
    // Places the caret, selecting nothing.
    void SetSelStart(int position);
    int SelLength() const;
    // Selects length characters from SelStart.
    void SetSelLength(int length);
    QString SelText() const;
    void SelectAll();
    // Deletes the selection; nothing happens without one. Typing then goes on in the format of
    // the first deleted character.
    void ClearSelection();

    TTextAttributes SelAttributes() { return TTextAttributes(this, TTextAttributes::Scope::Selection); }
    TTextAttributes DefAttributes() { return TTextAttributes(this, TTextAttributes::Scope::Default); }
    // The selection's background colour, as the rich-edit character-format request sets it: on
    // the selected text, or with no selection on the typing format at the caret.
    void SetSelBackground(TColor color);
    // The background colour of the typing format at the caret; white where none was set.
    TColor SelBackground() const;

    // The position of text, compared ignoring letter case and not as a whole word, that lies
    // entirely within the length characters from start; -1 when there is none.
    int FindText(const QString &text, int start, int length) const;
    void ScrollCaretIntoView();

    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();

    // The whole contents as RTF, and back: data that is not RTF is read as plain text lines.
    // Throw EStreamError "Failed to Save Stream" / "Failed to Load Stream" when that fails.
    QByteArray SaveToStream() const;
    void LoadFromStream(const QByteArray &data);
    // Replaces the contents with a copy of the other control's, formatting included.
    void CopyContentsFrom(const TRichEdit &other);
    // Throws EFOpenError, or EFCreateError / EWriteError, with the file's full path.
    void LoadFromFile(const QString &fileName);
    void SaveToFile(const QString &fileName) const;

    // The menu a right click opens, instead of the edit's own.
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }
    QMenu *PopupMenu() const { return m_popupMenu; }

signals:
    // A key is pressed, before the control handles it; setting key to 0 keeps it from the control.
    void keyDown(int &key, Qt::KeyboardModifiers modifiers);
    void mouseDown(Qt::MouseButton button, const QPoint &position);
    void mouseMoved(const QPoint &position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *m_popupMenu = nullptr;
};
