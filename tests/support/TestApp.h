#pragma once
// Every test program gets one QApplication, made in main() before the tests run (TestApp.cpp).
