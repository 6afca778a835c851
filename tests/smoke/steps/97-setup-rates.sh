# Rates: the printer and its pricing method; Adjust Rates opens the rate
# window of the method chosen (steps 98-setup-costperclick and 98-setup-hourlyrate).
SSP="Select Printer/Copier"
SSP_PER_CLICK="34 100 196 20"
SSP_HOURLY="34 128 196 20"
SSP_ADJUST="420 148 110 24"
SSP_OK="474 402 80 24"

setup_rates_open() {
    setup_open "$SSP" 414 128
    shot setup-rates
}
step setup.rates.open setup_rates_open
