// Selecting an entry in one of the four lists: the caption shows it, the clipboard receives it,
// and with "Sound On" it is read aloud at the page's volume and rate.
#include "app/mainfrm.h"

#include "platform/listbox.h"
#include "platform/speech.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace {

// The hidden edit box carries the text to the clipboard; an edit box cuts text at its length
// limit, so the limit is raised to fit any entry.
void copyToClipboard(QLineEdit *carrier, const QString &text)
{
    if (carrier->maxLength() < text.size())
        carrier->setMaxLength(int(text.size()));
    carrier->setText(text);
    carrier->selectAll();
    carrier->copy();
}

void speak(const QString &entry, int rate, int volume)
{
    const std::unique_ptr<Speech::Voice> voice = Speech::CreateVoice();
    voice->SetRate(rate);
    voice->SetVolume(volume);
    voice->Speak(entry);
}

void selectEntry(TForm1 &form, TListBox *list)
{
    // A change that leaves nothing selected (the entry deleted, the list emptied) has nothing to show.
    if (list->ItemIndex() < 0)
        return;
    form.SetCaption(list->Item(list->ItemIndex()));
    copyToClipboard(form.hold, form.Caption());
    if (!form.sounder->isChecked())
        return;
    speak(list->Item(list->ItemIndex()), form.rater->value(), form.vol->value());
}

} // namespace

void TForm1::List1Click() { selectEntry(*this, List1); }
void TForm1::list2Click() { selectEntry(*this, list2); }
void TForm1::list3Click() { selectEntry(*this, list3); }
void TForm1::list4Click() { selectEntry(*this, list4); }
