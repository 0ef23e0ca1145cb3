#pragma once
// The application object: its title, its main window and the event loop.

#include "platform/Form.h"

#include <QString>
#include <memory>
#include <vector>

class TApplication {
public:
    TApplication();
    ~TApplication();

    void Initialize() {}
    QString Title() const { return title_; }
    // The name the desktop shows for the program; window captions stay exactly as set.
    void SetTitle(const QString& title);

    // Creates a form, stores it in the reference, then runs its creation handler. The first
    // form created is the main window; closing it ends Run.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form));
        reference->DoCreate();
    }

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    // Shows the main window and dispatches events until it closes. The exit code is 0.
    int Run();

private:
    void Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
