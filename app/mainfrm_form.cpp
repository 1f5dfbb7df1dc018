// The stored window: each page's controls with their designed geometry and properties, set
// through the same setters the program uses, in stored order, each custom control then Loaded().
#include "app/mainfrm.h"

#include "controls/colorbutton.h"
#include "controls/gradlabl.h"
#include "controls/ktmbevel.h"
#include "controls/scrollingcredits.h"
#include "platform/colordialog.h"
#include "platform/combobox.h"
#include "platform/fontdialog.h"
#include "platform/listbox.h"
#include "platform/opendialog.h"
#include "platform/richedit.h"
#include "platform/widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Creates a control at a fixed position measured from its parent's top left corner. The parent
// owns the control and deletes it, so callers keep plain pointers. T needs a constructor that
// takes just the parent.
template <class T>
T *place(QWidget *parent, int left, int top, int width, int height)
{
    auto *control = new T(parent);
    control->setGeometry(left, top, width, height);
    return control;
}

// Radio buttons with the same parent exclude each other in Qt, so the box passed as parent decides
// which buttons form one choice.
QRadioButton *radio(QWidget *parent, const QString &caption, int left, int top, int width, int height = 17)
{
    auto *button = place<QRadioButton>(parent, left, top, width, height);
    button->setText(caption);
    return button;
}

QGroupBox *groupBox(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *box = place<QGroupBox>(parent, left, top, width, height);
    box->setTitle(caption);
    return box;
}

// The "List 1" .. "List 4" choices that three pages stack the same way in a box.
void listChoices(QWidget *box, std::initializer_list<QRadioButton **> choices)
{
    // Rows are 32 pixels apart: k = 0 gives "List 1" at top 40 and k = 3 gives "List 4" at top
    // 136. The choices arrive as addresses of the form's members, which are still null here, so
    // that each new button can be stored in its member.
    int k = 0;
    for (QRadioButton **choice : choices) {
        *choice = radio(box, QStringLiteral("List %1").arg(k + 1), 8, 40 + 32 * k, 113);
        ++k;
    }
}

// The lowered panel down the left of the Lists and MemoPad pages.
TPanel *leftPanel(QWidget *page)
{
    // The width of 241 is also the left edge of Shape2 and memopad, which take the remaining 748
    // of a page's 989 pixels.
    auto *panel = place<TPanel>(page, 0, 0, 241, 646);
    AlignControl(panel, TAlign::Left);
    panel->SetBevelInner(TPanelBevel::Lowered);
    panel->SetBevelWidth(3);
    return panel;
}

QWidget *page(QTabWidget *pages, const QString &caption)
{
    // Made without a parent on purpose: addTab takes the sheet over, and the tab widget owns it
    // from then on.
    auto *sheet = new QWidget;
    // The designed client area of a page; the page control fits it to its own size when shown.
    sheet->resize(989, 646);
    // The caption is more than the tab's text: PageControl1Change shows it as the window title and
    // MakeAccessible uses it as the page's accessible name.
    pages->addTab(sheet, caption);
    return sheet;
}

// The raised-outside, lowered-inside frame with its 5-pixel band that the Help and Load File pages
// share.
TktMultiBevel *pageFrame(QWidget *parent, int left, int top, int width, int height)
{
    auto *frame = place<TktMultiBevel>(parent, left, top, width, height);
    frame->SetBevelInner(bstLowered);
    frame->SetBevelOuter(bstRaised);
    frame->SetBevelWidth(3);
    frame->SetBorderWidth(5);
    // A starting colour only; ApplyTheme later sets both frames to ThemeColor.
    frame->SetColor(clYellow);
    // Stored, but the frame's colours are fixed to its Color, which has derived these already.
    frame->SetColorHighlight(0x0040FFFF);
    frame->SetColorShadow(0x0000BFBF);
    frame->Loaded();
    return frame;
}

// One of the four entry lists, which share size, font and colours. A height of 257 has room for at
// most 11 whole rows of 23 pixels.
TListBox *listBox(QWidget *parent, int left, int top)
{
    auto *list = place<TListBox>(parent, left, top, 337, 257);
    SetControlColor(list, clWhite);
    SetFontColor(list, clBlack);
    list->setFont(DesignFont(QStringLiteral("Arial Black"), 16));
    list->SetItemHeight(23);
    return list;
}

// For the value labels the width is just a starting size: showNumber widens them to fit their
// number and keeps the height of 18 set here.
QLabel *voiceLabel(QWidget *parent, const QString &caption, int left, int top, int width, bool underline = false)
{
    auto *label = place<QLabel>(parent, left, top, width, 18);
    label->setText(caption);
    label->setFont(DesignFont(QStringLiteral("Arial Black"), 13, false, false, underline));
    return label;
}

QSlider *trackBar(QWidget *parent, int left, int top, int minimum, int maximum)
{
    // Built directly rather than through place, because QSlider takes its orientation in the
    // constructor and would be vertical if given the parent alone.
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setGeometry(left, top, 217, 25);
    bar->setRange(minimum, maximum);
    bar->setTickPosition(QSlider::NoTicks);
    // Page Up and Page Down move the slider by 2, while the arrow keys keep Qt's single step of 1.
    bar->setPageStep(2);
    return bar;
}

QLabel *listNumber(QWidget *parent, const QString &caption, int left, int top)
{
    auto *label = place<QLabel>(parent, left, top, 13, 27);
    label->setText(caption);
    label->setFont(DesignFont(QStringLiteral("Arial Black"), 19, true, false, true));
    SetControlColor(label, clBlack);
    SetFontColor(label, clWhite);
    return label;
}

// Builds one of the four large buttons of the MemoPad panel. Callers place them 80 pixels apart,
// at 216, 296, 376 and 456, and with a height of 81 each overlaps the next by one pixel row.
TColorButton *memoPadButton(QWidget *parent, const QString &caption, const QString &hint, int top)
{
    auto *button = place<TColorButton>(parent, 8, top, 217, 81);
    button->SetCaption(caption);
    button->setToolTip(hint);
    button->SetBevelSize(5);
    // ApplyTheme replaces the silver with ThemeColor on all four buttons.
    button->SetColor(clSilver);
    button->setFont(DesignFont(QStringLiteral("Arial Black"), 16, true));
    button->SetFontColor(clBlack);
    button->Loaded();
    return button;
}

TRichEdit *richEdit(QWidget *parent, int left, int top, int width, int height)
{
    auto *edit = place<TRichEdit>(parent, left, top, width, height);
    SetControlColor(edit, clWhite);
    SetFontColor(edit, clBlack);
    edit->setFont(DesignFont(QStringLiteral("Arial Black"), 16));
    // Bars that are always shown keep the text area the same size however long the text grows.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return edit;
}

// The fixed top of 64 puts the button in the gap between the edit field, which ends at 55, and the
// history box, which starts at 96.
QToolButton *speedButton(QWidget *parent, const QString &caption, int left)
{
    auto *button = place<QToolButton>(parent, left, 64, 113, 22);
    button->setText(caption);
    button->setFont(DesignFont(QStringLiteral("Arial"), 15));
    return button;
}

// The lines of the scrolling help, spacers included. The list is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const QStringList &helpText()
{
    static const QStringList text = [] {
        // Sentences are broken by hand, one entry for each displayed line. Leading marks such as
        // &u are formatting codes, which helpTextAsRead strips by way of ParseCreditLine before a
        // screen reader gets the text.
        const QStringList lines = {
            QStringLiteral("&uPellowin"),
            QStringLiteral("Version"),
            QStringLiteral("1.0"),
            QStringLiteral("A Friend who owned a small business asked me to write this"),
            QStringLiteral("Program for his work needs,  Since he no longer has need of"),
            QStringLiteral("it - It has now been modified slightly and given a  name."),
            QStringLiteral("Its fairly intuitive and contains four lists which can be added to"),
            QStringLiteral("for any purpose of your own.  Date and Time can be added if needed."),
            QStringLiteral("You can either include text by typing into the edit box and then "),
            QStringLiteral("clicking the Add button or you can load a text file into any List."),
            QStringLiteral("loading a file will remove any items already present - Beware."),
            QStringLiteral("Clicking on an item in a list does four things.  Firstly, it displays the"),
            QStringLiteral("chosen text in the main window caption then it is read out and"),
            QStringLiteral("then is copied to the Clipboard for pasting etc."),
            QStringLiteral("Finally, the selected item can be deleted with the DEL key."),
            QStringLiteral("In MemoPad view the Lists can be Edited as Required."),
            QStringLiteral("Also in MemoPad view, a right click menu allows text to be "),
            QStringLiteral("enhanced somewhat.  If you enhance it using Rich Font etc then"),
            QStringLiteral("your option is to click on the Print button which loads Wordpad."),
            QStringLiteral("where you can print the file or choose Save As from the File Menu."),
            QStringLiteral("&i&uBack in Pellowin"),
            QStringLiteral("The Sort and Save buttons will remove any enhanced work done."),
            QStringLiteral("On the right click menu -  save memo and restore memo will do what"),
            QStringLiteral("they suggest.  My advice is if you think this program can be of use"),
            QStringLiteral("to you then have a play around with it first to see what it can "),
            QStringLiteral("and can't do"),
            QStringLiteral("Enjoy"),
        };
        QStringList credits;
        for (const QString &line : lines) {
            // Each line is followed by an empty one as spacing. The 27 lines become 54 entries,
            // and the four extra blanks bring the total to 58.
            credits << line << QString();
            // Matches the line by its exact text, so rewording that line above without changing it
            // here would lose the wide gap before "Enjoy".
            if (line == QLatin1String("and can't do"))
                credits << QString() << QString() << QString() << QString();
        }
        return credits;
    }();
    return text;
}

} // namespace

// Builds the whole window once, before any handler is connected. The tab sheets must exist before
// the page methods run, since those use them as parents. MakeAccessible and ConnectHandlers come
// afterwards and rely on the members filled here.
void TForm1::CreateForm()
{
    // Replaced by "Help" when FormCreate runs.
    SetCaption(QStringLiteral("Pellowin"));
    resize(997, 684);
    SetControlColor(this, clBtnFace);
    // Qt passes a parent's font down to children that set none of their own; the radio buttons and
    // group boxes get theirs this way.
    setFont(DesignFont(QStringLiteral("Arial Black"), 16));

    PageControl1 = place<QTabWidget>(this, 0, 0, 997, 684);
    PageControl1->setFont(DesignFont(QStringLiteral("Arial Black"), 16));
    AlignControl(PageControl1, TAlign::Client);
    // Adding the first tab makes it current and emits currentChanged, which does nothing yet
    // because PageControl1Change is not connected.
    TabSheet1 = page(PageControl1, QStringLiteral("Help"));
    TabSheet2 = page(PageControl1, QStringLiteral("Lists"));
    TabSheet3 = page(PageControl1, QStringLiteral("MemoPad"));
    TabSheet4 = page(PageControl1, QStringLiteral("Load File"));

    CreateHelpPage();
    CreateListsPage();
    CreateMemoPadPage();
    CreateLoadFilePage();
}

void TForm1::CreateHelpPage()
{
    // The background shape is created first because Qt stacks later siblings above earlier ones.
    Shape1 = place<TShape>(TabSheet1, 0, 0, 989, 646);
    AlignControl(Shape1, TAlign::Client);

    // The left edge is provisional, for this label and for helper below: FormCreate centres both
    // on the window and keeps their tops.
    title = place<TGradLabel>(TabSheet1, 192, 32, 513, 513);
    title->setFont(DesignFont(QStringLiteral("Times New Roman"), 75, true));
    title->SetFontColor(clMaroon);
    title->SetCaption(QStringLiteral("Pellowin "));
    title->SetBorder(true);
    title->SetBorderColor(clBlack);
    title->SetShadow(true);
    title->SetShadowColor(clBlack);
    // The gradient colours come before the look, so they are worked out while it is still the
    // gradient.
    title->SetStarTColor(clMaroon);
    title->SetEndColor(clGreen);
    title->SetTxType(TyOutline);
    title->SetShadowDeep(3);
    title->Loaded();

    helper = place<TScrollingCredits>(TabSheet1, 138, 160, 669, 425);
    helper->SetCreditsFont(DesignFont(QStringLiteral("Arial Black"), 16), clBlack);
    helper->SetBackgroundColor(clWhite);
    helper->SetBorderColor(clBlack);
    helper->SetShowBorder(true);
    helper->SetInterval(50);
    helper->SetCredits(helpText());
    // Scrolling is switched on last, when the font, colours and text are in place.
    helper->SetAnimate(true);

    // PlaceFrameOnShape overrides this geometry at startup with one 10 pixels inside Shape1.
    borders = pageFrame(TabSheet1, 24, 160, 897, 489);
}

void TForm1::CreateListsPage()
{
    Panel1 = leftPanel(TabSheet2);

    // The three boxes hold three independent choices: the list to add to, the stamp to append and
    // the list to clear. No button is checked here; FormCreate later checks Neither.
    GroupBox2 = groupBox(Panel1, QStringLiteral("Select List"), 8, 8, 217, 201);
    listChoices(GroupBox2, {&Rlist1, &Rlist2, &Rlist3, &Rlist4});

    GroupBox1 = groupBox(Panel1, QStringLiteral("Time/Date"), 8, 216, 217, 201);
    Dateandtime = radio(GroupBox1, QStringLiteral("Add Date and Time"), 8, 40, 193);
    Adddate = radio(GroupBox1, QStringLiteral("Add Date "), 8, 72, 193);
    Addtime = radio(GroupBox1, QStringLiteral("Add Time"), 8, 104, 193);
    Neither = radio(GroupBox1, QStringLiteral("Add None"), 8, 136, 193);

    GroupBox3 = groupBox(Panel1, QStringLiteral("Clear"), 8, 424, 217, 201);
    RadioButton1 = radio(GroupBox3, QStringLiteral("List 1 Clear"), 8, 40, 137);
    RadioButton2 = radio(GroupBox3, QStringLiteral("List 2 Clear"), 8, 72, 121);
    RadioButton3 = radio(GroupBox3, QStringLiteral("List 3 Clear"), 8, 104, 129);
    RadioButton4 = radio(GroupBox3, QStringLiteral("List 4 Clear"), 8, 136, 145);

    // Ends at x = -331, well outside the panel, so it is out of sight without being hidden.
    // MakeAccessible takes it out of the Tab order.
    hold = place<QLineEdit>(Panel1, -500, 472, 169, 31);

    Shape2 = place<TShape>(TabSheet2, 241, 0, 748, 646);
    AlignControl(Shape2, TAlign::Client);

    // Each number stands 18 pixels left of its list, at 246 for a list at 264 and at 606 for one
    // at 624. Being 13 wide, it leaves a gap of 5.
    Label1 = listNumber(TabSheet2, QStringLiteral("1"), 246, 16);
    Label2 = listNumber(TabSheet2, QStringLiteral("2"), 606, 16);
    Label3 = listNumber(TabSheet2, QStringLiteral("3"), 246, 288);
    Label4 = listNumber(TabSheet2, QStringLiteral("4"), 606, 288);

    List1 = listBox(TabSheet2, 264, 16);
    list2 = listBox(TabSheet2, 624, 16);
    list3 = listBox(TabSheet2, 264, 288);
    list4 = listBox(TabSheet2, 624, 288);

    // Spans both columns of lists: from 264 to the right edge of list2 at 624 + 337 = 961, which
    // makes 697.
    editor = place<QLineEdit>(TabSheet2, 264, 552, 697, 31);
    // The hint also serves as the accessible name, as the field has no caption from which
    // nameUnnamedByHint could see a name.
    editor->setToolTip(QStringLiteral("Type in Text Here"));

    Inserter = place<TColorButton>(TabSheet2, 264, 586, 697, 38);
    Inserter->SetCaption(QStringLiteral("&Add"));
    Inserter->setToolTip(QStringLiteral("Add Text to\nSelected List"));
    Inserter->SetBevelSize(6);
    Inserter->setFont(DesignFont(QStringLiteral("Arial Black"), 16, true));
    Inserter->SetFontColor(clWindowText);
    Inserter->Loaded();
}

void TForm1::CreateMemoPadPage()
{
    mempan = leftPanel(TabSheet3);

    GroupBox4 = groupBox(mempan, QStringLiteral("Lists"), 8, 8, 217, 201);
    listChoices(GroupBox4, {&memList1, &memList2, &memList3, &memList4});

    Sorter = memoPadButton(mempan, QStringLiteral("&Sort"), QStringLiteral("Sort Selected\nList Alphabetically"), 216);
    Finder = memoPadButton(mempan, QStringLiteral("&Find"), QStringLiteral("Search for Text"), 296);
    Printme = memoPadButton(mempan, QStringLiteral("&Print"), QStringLiteral("Print or Save As\nUsing WordPad"), 376);
    saveme = memoPadButton(mempan, QStringLiteral("Sa&ve"), QStringLiteral("Save Edited List"), 456);

    // Fills the rest of the page and is created before sortlist, keeper and newp, so that those
    // lie above it when shown.
    memopad = richEdit(TabSheet3, 241, 0, 748, 646);
    AlignControl(memopad, TAlign::Client);

    sortlist = place<TListBox>(TabSheet3, 472, 216, 329, 305);
    sortlist->SetItemHeight(23);
    // An explicit hide is needed, since children that were never hidden appear together with their
    // page.
    sortlist->hide();

    keeper = richEdit(TabSheet3, 256, 48, 721, 89);
    // Placeholder text that makes the hidden memo non-empty from the start.
    keeper->SetLines({QStringLiteral("keeper")});
    keeper->hide();

    // The find panel stays hidden until FinderClick shows it. Its fields and buttons are its
    // children, so they appear, vanish and move with it when the user drags it.
    newp = place<TPanel>(TabSheet3, 384, 312, 353, 145);
    newp->SetBevelInner(TPanelBevel::Lowered);
    newp->SetBevelWidth(3);
    newp->SetBorderWidth(3);
    newp->hide();
    ed = place<QLineEdit>(newp, 24, 24, 305, 31);
    SetControlColor(ed, clWhite);
    ed->setFont(DesignFont(QStringLiteral("Arial Black"), 16));
    cancel = speedButton(newp, QStringLiteral("Cancel"), 96);
    findme = speedButton(newp, QStringLiteral("Find Next"), 216);
    findme->setToolTip(QStringLiteral("F3"));
    // Enabled by edChange once the field holds some text; picking an entry from the history
    // enables it too, because comboClick sets that text.
    findme->setEnabled(false);
    combo = place<TComboBox>(newp, 24, 96, 305, 27);
    combo->setFont(DesignFont(QStringLiteral("Arial"), 16, true));

    PopupMenu1 = new QMenu(this);
    // The window shows every hint, the menu's items' included.
    PopupMenu1->setToolTipsVisible(true);
    // The member names do not all match the captions: Erase1 shows "Delete", Editor1 shows
    // "HighLight" and Speak1 shows "Select All". Go by the caption when connecting or changing an
    // action.
    Cut1 = PopupMenu1->addAction(QStringLiteral("Cut"));
    Copy1 = PopupMenu1->addAction(QStringLiteral("Copy"));
    Paste1 = PopupMenu1->addAction(QStringLiteral("Paste"));
    Erase1 = PopupMenu1->addAction(QStringLiteral("Delete"));
    // The other items get no hint of their own, and QAction then falls back to the item's text.
    Erase1->setToolTip(QStringLiteral("Erase Highlight."));
    Erase1->setStatusTip(Erase1->toolTip());
    Editor1 = PopupMenu1->addAction(QStringLiteral("HighLight"));
    Speak1 = PopupMenu1->addAction(QStringLiteral("Select All"));
    Font1 = PopupMenu1->addAction(QStringLiteral("Rich Font"));
    SaveMemo1 = PopupMenu1->addAction(QStringLiteral("Save Memo"));
    RestoreMemo1 = PopupMenu1->addAction(QStringLiteral("Restore Memo"));
    memopad->SetPopupMenu(PopupMenu1);

    // Both dialogs are made once and kept for the life of the window, which owns them as their
    // parent.
    fonter = new TFontDialog(this);
    colours = new TColorDialog(this);
}

void TForm1::CreateLoadFilePage()
{
    Shape3 = place<TShape>(TabSheet4, 0, 0, 989, 646);
    AlignControl(Shape3, TAlign::Client);

    // This frame keeps its designed place. Its right edge, 247 + 732 = 979, lies 10 pixels inside
    // the page, and its left edge is 6 pixels from the controls beside it, which end at 241.
    border2 = pageFrame(TabSheet4, 247, 18, 732, 610);

    openfile = place<TColorButton>(TabSheet4, 8, 229, 233, 81);
    openfile->SetBevelSize(5);
    openfile->SetCaption(QStringLiteral("&Load File"));
    openfile->SetColor(clSilver);
    // Stays disabled until a radio button of this page becomes checked, which calls op1Click.
    openfile->setEnabled(false);
    openfile->setFont(DesignFont(QStringLiteral("Arial Black"), 16, true));
    openfile->SetFontColor(clBlack);
    openfile->setToolTip(QStringLiteral("Load File to\nSelected List."));
    openfile->Loaded();

    openbox = groupBox(TabSheet4, QStringLiteral("Select List"), 8, 10, 233, 201);
    openbox->setToolTip(QStringLiteral("Select List to\nLoad File to."));
    listChoices(openbox, {&op1, &op2, &op3, &op4});

    speakbox = groupBox(TabSheet4, QStringLiteral("Speak Text"), 8, 320, 233, 136);
    speakbox->setToolTip(QStringLiteral("Turn Voice\nOn or Off."));
    sounder = radio(speakbox, QStringLiteral("Sound On"), 8, 40, 113);
    RadioButton10 = radio(speakbox, QStringLiteral("Sound Off"), 8, 72, 113);
    // Checked while toggled is still unconnected, so this default does not enable Load File as a
    // user's choice would.
    RadioButton10->setChecked(true);

    panspeak = place<TPanel>(TabSheet4, 8, 474, 233, 153);
    panspeak->SetBevelInner(TPanelBevel::Lowered);
    panspeak->SetBevelWidth(3);
    panspeak->SetBorderWidth(3);
    panspeak->setToolTip(QStringLiteral("Volume and Rate\nof Voice."));
    Label9 = voiceLabel(panspeak, QStringLiteral("Volume"), 13, 15, 54);
    Label9->setToolTip(QStringLiteral("Volume of\nSpeaking\nVoice\n"));
    Label10 = voiceLabel(panspeak, QStringLiteral("Rate"), 13, 71, 34, true);
    Label10->setToolTip(QStringLiteral("Speed of\nSpeaking\nVoice"));
    // Both labels start at "0" because the sliders do: valueChanged is emitted only when a value
    // changes, so a different starting value set here would not reach its label.
    Label5 = voiceLabel(panspeak, QStringLiteral("0"), 80, 16, 9);
    Label6 = voiceLabel(panspeak, QStringLiteral("0"), 80, 71, 9);
    vol = trackBar(panspeak, 8, 40, 0, 100);
    // Zero is the middle of this range, and a new slider's value of 0 lies within it, so the rate
    // starts there.
    rater = trackBar(panspeak, 8, 96, -10, 10);

    configer = place<QPlainTextEdit>(TabSheet4, 544, 272, 185, 89);
    configer->setPlainText(QStringLiteral("configer\n"));
    configer->hide();

    openme = new TOpenDialog(this);
    openme->SetTitle(QStringLiteral("Load File"));
}
