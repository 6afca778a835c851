# The windows the run meets, with their content sizes (width and height of
# their layouts' bounds): clicks are placed from a window's content corner.
# A new window adds its line here, then a step file of its own.

window_size "Main Menu" 514 483            # src/app/MainMenuLayout.cpp
window_size "Find Customer" 685 550        # src/customers/findCustomerLayout.cpp
window_size "Quotes Outstanding" 795 567   # src/quoting/summary/loadQuoteLayout.cpp
window_size "Jobs in Production" 795 567   # src/quoting/summary/loadQuoteLayout.cpp
window_size "Customer Information" 715 545 # src/customers/customerDataLayout.cpp
window_size "Enter Specs" 649 512          # src/quoting/entry/EnterSpecsLayout.cpp
window_size "Paper Specs" 722 379          # src/quoting/paper/paperSpecsLayout.cpp
window_size "Paper Category" 588 363       # src/quoting/paper/choosePaperCatLayout.cpp
window_size "Standard Papers" 840 553      # src/quoting/paper/standardPapersLayout.cpp
window_size "Paper Cut" 715 304            # src/quoting/paper/paperCutLayout.cpp
window_size "Misc. Job" 748 589            # src/jobs/miscJobLayout.cpp
window_size "Force Cut" 317 160            # src/quoting/paper/paperCutLayout.cpp
window_size "Report" 415 432               # src/accounting/reports/report2Layout.cpp
window_size "Misc Charges" 718 554         # src/quoting/charges/miscChargesLayout.cpp
window_size "Digital Copy Job" 675 473     # src/digital/digJobLayout.cpp
window_size "Digital Booklet 1" 684 356    # src/digital/digBooklet1Layout.cpp
window_size "Calculation Summary" 793 686  # src/quoting/summary/calcSummaryLayout.cpp
window_size "Large Format Misc Charges" 721 530  # src/largeformat/LFmiscChargesLayout.cpp
window_size "Large Format Estimating" 717 379  # src/largeformat/largeFormatLayout.cpp
window_size "Large Format Paper" 800 550       # src/largeformat/LFpaperLayout.cpp
window_size "Organize Large Format Paper" 800 550  # src/largeformat/organizeLFPapersLayout.cpp
window_size "Accounting" 296 471           # src/accounting/receivables/accountingMenu.cpp
window_size "Post Payments" 730 588        # src/accounting/receivables/checkDepLayout.cpp
window_size "make Statements" 570 277      # src/accounting/receivables/statements.cpp

# KBSetup14's windows (src/setup/*Layout.cpp).
window_size "Setup Main Menu" 598 465
window_size "Offset Press Setup" 457 610
window_size "Prep for Offset Presses" 430 300
window_size "Offset Difficulty Factors" 360 300
window_size "General" 691 561
window_size "Sales Categories" 587 419
window_size "Accounting Setup" 616 526
window_size "Paper" 369 301
window_size "General Pre-Press" 670 399
window_size "File Handling" 483 430
window_size "Proofs" 624 460
window_size "AA/Misc. Pre-Press Charges" 465 472
window_size "Digital Printer/Copier Setup" 650 290
window_size "Standard Digital Paper" 625 475
window_size "Select Printer/Copier" 570 444
window_size "Cost Per Click" 629 540
window_size "Budgeted Hourly Rate" 647 464
window_size "Copy/Digital Price Grid" 644 565
window_size "Booklet programming" 570 500
window_size "Online Bindery" 570 500
window_size "Offline Bindery" 607 290
window_size "Book Binding" 600 308
window_size "Large Format Printers" 681 613
window_size "Finished Size Presets" 606 180
window_size "Large Format Finishing" 570 398
# The setup program's "Misc Charges" (the presets) shares its title with
# Kestrelbid's; its size is declared by its own step, once Kestrelbid is gone.
