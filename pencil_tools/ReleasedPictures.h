#pragma once
// Pictures a window stops showing, let go of on a thread of the pool: giving a photograph's
// hundreds of megabytes back to the system keeps a thread busy for tens of milliseconds, too long
// for the window's own.

#include <QImage>
#include <vector>

class TReleasedPictures {
public:
    TReleasedPictures() = default;
    TReleasedPictures(const TReleasedPictures&) = delete;
    TReleasedPictures& operator=(const TReleasedPictures&) = delete;
    // What it holds goes to the pool, which drops it; a picture still shown elsewhere stays.
    ~TReleasedPictures();

    // Copies share their pixels: what is held here keeps them until the end of the scope, so that
    // the last reference goes here, not where the window replaces a picture. Pass what the caller
    // lets go of by moving it in.
    void Hold(QImage picture);
    void Hold(std::vector<QImage> pictures);

private:
    std::vector<QImage> pictures_;
};
