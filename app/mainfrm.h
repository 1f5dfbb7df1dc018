#pragma once
// The main window: every control of the four pages as a member, every handler as a method.
// The controls are built, with their designed geometry and properties, in mainfrm_form.cpp.
#include "platform/colors.h"

#include <QSet>
#include <QWidget>
#include <utility>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TColorButton;
class TColorDialog;
class TComboBox;
class TFontDialog;
class TGradLabel;
class TktMultiBevel;
class TOpenDialog;
class TListBox;
class TPanel;
class TRichEdit;
class TScrollingCredits;
class TShape;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QString Caption() const;
    void SetCaption(const QString &caption);
    // The list box of list k (1..4).
    TListBox *ListNumber(int k) const;

    // Window
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabSheet3 = nullptr;
    QWidget *TabSheet4 = nullptr;

    // Help page
    TShape *Shape1 = nullptr;
    TGradLabel *title = nullptr;
    TScrollingCredits *helper = nullptr;
    TktMultiBevel *borders = nullptr;

    // Lists page
    TPanel *Panel1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *Rlist1 = nullptr, *Rlist2 = nullptr, *Rlist3 = nullptr, *Rlist4 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *Dateandtime = nullptr, *Adddate = nullptr, *Addtime = nullptr, *Neither = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    QLineEdit *hold = nullptr;
    TShape *Shape2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TListBox *List1 = nullptr, *list2 = nullptr, *list3 = nullptr, *list4 = nullptr;
    QLineEdit *editor = nullptr;
    TColorButton *Inserter = nullptr;

    // MemoPad page
    TPanel *mempan = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QRadioButton *memList1 = nullptr, *memList2 = nullptr, *memList3 = nullptr, *memList4 = nullptr;
    TColorButton *Sorter = nullptr, *Finder = nullptr, *Printme = nullptr, *saveme = nullptr;
    TRichEdit *memopad = nullptr;
    TListBox *sortlist = nullptr;
    TRichEdit *keeper = nullptr;
    // the find panel
    TPanel *newp = nullptr;
    QLineEdit *ed = nullptr;
    QToolButton *cancel = nullptr;
    QToolButton *findme = nullptr;
    TComboBox *combo = nullptr;
    QString FindDialog1FindText;
    bool simples = false;
    // the memo's popup menu
    QMenu *PopupMenu1 = nullptr;
    QAction *Cut1 = nullptr, *Copy1 = nullptr, *Paste1 = nullptr, *Erase1 = nullptr, *Editor1 = nullptr;
    QAction *Speak1 = nullptr, *Font1 = nullptr, *SaveMemo1 = nullptr, *RestoreMemo1 = nullptr;
    TFontDialog *fonter = nullptr;
    TColorDialog *colours = nullptr;

    // Load File page
    TShape *Shape3 = nullptr;
    TktMultiBevel *border2 = nullptr;
    TColorButton *openfile = nullptr;
    QGroupBox *openbox = nullptr;
    QRadioButton *op1 = nullptr, *op2 = nullptr, *op3 = nullptr, *op4 = nullptr;
    QGroupBox *speakbox = nullptr;
    QRadioButton *sounder = nullptr, *RadioButton10 = nullptr;
    TPanel *panspeak = nullptr;
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QSlider *vol = nullptr, *rater = nullptr;
    QPlainTextEdit *configer = nullptr;
    TOpenDialog *openme = nullptr;

    // Window handlers
    void FormCreate();
    void FormDestroy();
    void PageControl1Change();

    // Lists page handlers
    void InserterClick();
    void List1KeyDown(int &key);
    void list2KeyDown(int &key);
    void list3KeyDown(int &key);
    void list4KeyDown(int &key);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void List1Click();
    void list2Click();
    void list3Click();
    void list4Click();

    // MemoPad page handlers
    void memList1Click();
    void memList2Click();
    void memList3Click();
    void memList4Click();
    void SorterClick();
    void savemeClick();
    void PrintmeClick();
    // the find panel
    void FinderClick();
    void cancelClick();
    void newpMouseDown(Qt::MouseButton button, int x, int y);
    void edChange();
    void FindDialog1Find();
    void comboClick();
    void comboKeyDown(int &key);
    // the memo's popup menu, typing and mouse
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Erase1Click();
    void Editor1Click();
    void Speak1Click();
    void Font1Click();
    void fonterApply();
    void SaveMemo1Click();
    void RestoreMemo1Click();
    void memopadKeyDown(int &key);
    void memopadMouseDown();
    void memopadMouseMove();
    void ConnectFindPanel();
    void ConnectMemoMenu();

    // Load File page handlers
    void op1Click();
    void openfileClick();
    void volChange();
    void raterChange();

    // State files
    void RestoreState();
    void SaveState();

private:
    void CreateForm();
    void CreateHelpPage();
    void CreateListsPage();
    void CreateMemoPadPage();
    void CreateLoadFilePage();
    void ConnectHandlers();
    void ConnectListsPage();
    void ConnectMemoPadPage();
    void ConnectLoadFilePage();
    void CentreOnWindow(QWidget *control);
    void PlaceFrameOnShape();
    void ApplyTheme();
    // Shows a page without it counting as the user's page change.
    void ShowPage(QWidget *page);

    // The Delete key deletes a list's selected entry; a Clear switch empties its list.
    void DeleteSelectedEntry(TListBox *list, int &key);
    void ClearList(TListBox *list, QRadioButton *clearSwitch);
    QString ComposeEntry(const QString &text) const;

    bool m_programChangesPage = false;

    // State files: each is restored and saved on its own; one that existed but could not be read
    // is not overwritten at exit.
    void RestoreFile(const QString &fileName, const std::function<void(const QString &)> &load);
    void SaveFile(const QString &fileName, bool changed, const std::function<void(const QString &)> &save);
    void RestoreVoiceSettings();
    int VoiceSetting(int line, int minimum, int maximum);
    QString VoiceSettingsText() const;
    QSet<QString> m_unreadableFiles;
    // The volume and rate as restored, to tell whether the user moved them this session.
    std::pair<int, int> m_voiceAtStart;
};

// The window, from the moment its creation starts.
extern TForm1 *Form1;
